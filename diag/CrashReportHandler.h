// The crash report handler: names the crash files, adds the game's context lines and starts
// the crash reporter when the crash-dump module reports a crash.
#pragma once

#include <cstddef>

#include "sdk/IGameApp.h"
#include "sdk/IWreck.h"

class CCrashReportHandler final : public ICrashReportHandler {
 public:
  void SetupFiles(IDumpWriter* writer) override;
  void AddInfo(IDumpWriter* writer, int unused) override;
  int LaunchMishap(IDumpWriter* writer, void* context) override;

  // Called by the game's initialisation: where the title text and the player's text come from.
  // Either may be null (before initialisation, or with no player yet).
  using PlayerTextFn = const char* (*)();
  void SetSources(IGameApp* app, PlayerTextFn playerText);

  // The reporter's command line for a program at modulePath; at most size - 1 characters.
  void BuildCommandLine(const char* modulePath, IDumpWriter* writer, void* context, char* out,
                        size_t size) const;

 private:
  bool TitleText(char* out, size_t size) const;
  const char* PlayerText() const;

  IGameApp* app_ = nullptr;
  PlayerTextFn playerText_ = nullptr;
};

// The process's one handler (static storage, no data of its own beyond its sources).
CCrashReportHandler& TheCrashReportHandler();
