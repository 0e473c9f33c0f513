// The crash report handler: names the crash files, adds the game's context lines and starts
// the crash reporter when the crash-dump module reports a crash.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sdk/IWreck.h"

class IGameApp;
class IPlayer;

// A recorded session as the handler writes it: the file's head, then its frames in at most
// two runs of bytes, all in memory prepared before the crash.
struct CrashSession {
  const void* head;
  size_t headSize;
  const void* part[2];
  size_t size[2];
  uint32_t messages;
  uint32_t spanMs;  // from the oldest frame to the newest
};

// Where the handler finds the game's context at the moment of a crash.
struct CrashContextSources {
  IGameApp* (*gameApp)();  // the registry's game application, or null
  IPlayer* (*player)();    // the registry's player object, or null
  // Freezes the world's flight recording into *out; false without one or when it keeps
  // nothing. Takes no lock and allocates nothing.
  bool (*flightSession)(CrashSession* out);
};

// The flight ring's session file, beside the error log and the dump.
constexpr char kCrashSessionFile[] = "Session.zos";

// Room for the reporter's whole command line: the fixed words, a program name of up to
// MAX_PATH characters and the details (at most 255 characters), each in double quotes.
constexpr size_t kCrashCommandLineBytes = 16 + 260 + 256;

class CCrashReportHandler final : public ICrashReportHandler {
 public:
  explicit CCrashReportHandler(const CrashContextSources& sources) : m_Sources(sources) {}

  void SetupFiles(IDumpWriter* writer) override;
  // The game's context lines, then the flight ring written as Session.zos (before the
  // reporter starts) and named with its messages and seconds in one more line.
  void AddInfo(IDumpWriter* writer, int unused) override;
  int LaunchMishap(IDumpWriter* writer, void* context) override;

  // The reporter's command line for a program at modulePath; at most size - 1 characters.
  void BuildCommandLine(const char* modulePath, IDumpWriter* writer, void* context, char* out,
                        size_t size) const;

 private:
  // The title text of the game application (at most 255 characters); false without one.
  bool TitleText(char (&out)[256]) const;
  // The player's text; null without a player (or when it has none).
  const char* PlayerText() const;
  // Writes the frozen flight ring as a session file and adds its line; nothing without a ring
  // or when the ring keeps nothing. No heap and no lock.
  void AddFlightSession(IDumpWriter* writer) const;

  CrashContextSources m_Sources;
};
