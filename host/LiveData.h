// Live data for designers: with [Option] LiveData non-zero in config.ini (off by default), the
// game watches the collection's data folders on a thread of its own and, between frames on
// the main thread, reloads each file that changed once it has been quiet for a settle time.
// A file is taken only when it reads into fresh tables with no finding and no lint; every
// reload says what happened in the trace log and as a system line of the chat client. A file
// that could not be read because another program held it open without sharing (an editor) is
// reloaded once that program lets it go, looked at every kRetryMs: closing the editor needs no
// further save.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/LiveDataMarks.h"
#include "host/LiveDataStamps.h"
#include "host/LiveDataWatcher.h"

class CConfigCollection;
class CLiveReload;
class IParley;
class ITablekeepManager;
class ITraceHelper;
struct ReloadReport;

class CLiveData {
 public:
  // How long a changed file must stay quiet before it is reloaded, in milliseconds.
  static constexpr uint32_t kSettleMs = 100;
  // How often a file held open by another program at its reload is looked at, in milliseconds.
  static constexpr uint32_t kRetryMs = 1000;

  CLiveData();
  ~CLiveData();
  CLiveData(const CLiveData&) = delete;
  CLiveData& operator=(const CLiveData&) = delete;

  // Whether iniPath's [Option] LiveData is non-zero.
  static bool Enabled(const char* iniPath);
  // Called once after the game's start-up when Enabled: puts the gate in front of the
  // collection's tables and starts watching the folders of its files (Data\Scp, its
  // WorkSkillScp folder, Data\Update). All are borrowed;
  // chat may be null. False (and nothing running) when no folder could be watched.
  bool Start(CConfigCollection& collection, ITablekeepManager& manager, ITraceHelper* trace,
             IParley* chat);
  // Called by the frame loop between frames: reloads each file whose change has settled and
  // that stands otherwise than at its last reload, and each held one that has been let go.
  void BetweenFrames();
  // Called at shutdown before the tables' manager goes: ends the watcher, takes the gate out.
  void Stop();
  bool Watching() const { return m_watcher.Running(); }

 private:
  // Reloads path and says how it went; a file it could not read because another program holds
  // it joins m_held.
  void ReloadAndSay(const std::string& path);
  // Reloads each held file that is held no more; says nothing of those still held.
  void ReloadTheLetGo();
  // Whether another program has path open without sharing it for reading.
  static bool HeldByAnotherProgram(const std::string& path);
  void Say(const ReloadReport& report);
  // The outcome line of the report and of each file read again after it, in the chat client.
  void ShowOutcomes(const ReloadReport& report);

  CChangeMarks m_marks;
  CFileStamps m_stamps;
  CLiveDataWatcher m_watcher;
  std::vector<std::string> m_held;  // paths another program held open at their last reload
  uint32_t m_lastRetry = 0;         // tick of the last look at m_held
  std::unique_ptr<CLiveReload> m_reload;
  ITraceHelper* m_trace = nullptr;
  IParley* m_chat = nullptr;
};

// The game's one live-data driver.
CLiveData& TheLiveData();
