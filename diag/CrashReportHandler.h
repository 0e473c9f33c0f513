// The crash report handler: names the crash files, adds the game's context lines and starts
// the crash reporter when the crash-dump module reports a crash.
#pragma once

#include <cstddef>

#include "sdk/IWreck.h"

class IGameApp;
class IPlayer;

// Where the handler finds the game's context at the moment of a crash.
struct CrashContextSources {
  IGameApp* (*gameApp)();  // the registry's game application, or null
  IPlayer* (*player)();    // the registry's player object, or null
};

// Room for the reporter's whole command line: the fixed words, a program name of up to
// MAX_PATH characters and the details (at most 255 characters), each in double quotes.
constexpr size_t kCrashCommandLineBytes = 16 + 260 + 256;

class CCrashReportHandler final : public ICrashReportHandler {
 public:
  explicit CCrashReportHandler(const CrashContextSources& sources) : m_Sources(sources) {}

  void SetupFiles(IDumpWriter* writer) override;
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

  CrashContextSources m_Sources;
};
