// Reloading one changed file of the collection while the game runs: the manager's Update of
// the path as the tables registered it, with the gate in front of the tables (ReloadGate.h),
// and what happened in lines for the trace log and the chat client. Called on the thread that
// reads the tables (the game's main thread, between frames).
#pragma once

#include <string>
#include <vector>

#include "tables/live/LiveFiles.h"
#include "tables/live/ReloadGate.h"

class CConfigCollection;
class ITablekeepManager;

enum class ReloadOutcome {
  kNotACollectionFile,  // no table of the collection reads the file: nothing done
  kReloaded,            // the tables took the new content
  kLoadsOnce,           // refused by the tables, which load only once
  kRefused,             // a table refused the tried content after all
  kNotTaken,            // the tried content had findings or lint: no table was told
  kUnreadable,          // the file could not be read: no table was told
};

struct ReloadReport {
  ReloadOutcome outcome = ReloadOutcome::kNotACollectionFile;
  std::string path;                   // the path as the tables registered it
  int32_t rows = 0;                   // kReloaded: rows (or script items) of the new file
  double milliseconds = 0;            // the time the update took, the trying included
  std::vector<std::string> findings;  // kNotTaken: the lines and lint of the tried content
  // kReloaded: the update of the file the new content reset in its table, read again after it
  // (LiveFile::readAgain); empty for every other file.
  std::vector<ReloadReport> readAgain;
};

class CLiveReload {
 public:
  // Installs the gate in front of the collection's tables (after LoadAll); both are borrowed.
  CLiveReload(CConfigCollection& collection, ITablekeepManager& manager);
  // Takes the gate out of the manager's lists; called while the manager still lives.
  void Detach();
  CLiveReload(const CLiveReload&) = delete;
  CLiveReload& operator=(const CLiveReload&) = delete;

  // The path as a table registered it for changed ("Data\Scp\x.cse", '/' or '\', any case),
  // or null when no table reads that file.
  const char* RegisteredPath(const std::string& changed) const;
  // Updates the file changed names, then, when it was taken, the file it reset, and says how
  // that went.
  ReloadReport Reload(const std::string& changed);

  // The lines for the trace log: each finding, then the outcome line; then those of the file
  // read again.
  static std::vector<std::string> TraceLines(const ReloadReport& report);
  // The one outcome line of the report's own file (also the chat client's system line).
  static std::string OutcomeLine(const ReloadReport& report);

 private:
  ITablekeepManager& m_manager;
  CLiveFiles m_files;  // before the gate, which reads it
  CReloadGate m_gate;
};
