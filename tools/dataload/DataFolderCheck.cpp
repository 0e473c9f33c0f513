/*
 * Enters the game folder, probes it for Data, then runs the load with a logbook, script reader and
 * table manager made for this one call. An early exit names its stage in stoppedAt. The registered
 * paths are measured after the load, while the game folder is still the working directory.
 */
#include "tools/dataload/DataFolderCheck.h"

#include <cstdio>

#include "diag/TraceHelper.h"
#include "platform/WorkingDirectory.h"
#include "sdk/ITablekeepManager.h"
#include "tables/CConfigCollection.h"
#include "tables/lint/CellLint.h"
#include "tablekeep/TablekeepLibrary.h"
#include "tools/dataload/RecordingLogbook.h"
#include "tools/dataload/ScriptResMgr.h"

namespace {

// -1 when path cannot be opened, else its length in bytes.
long FileLength(const char* path) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return -1;
  std::fseek(file, 0, SEEK_END);
  const long length = std::ftell(file);
  std::fclose(file);
  return length;
}

// Sorts every path the tables asked for into missing and empty files (each named once).
void CheckRegisteredFiles(const CConfigCollection& collection, DataCheckResult& result) {
  const char* previous = nullptr;
  for (const TableServices::Registration& registration : collection.Registrations()) {
    // Compares addresses, not text, so a run of registrations sharing one path pointer is measured
    // once.
    if (registration.path == previous) continue;
    previous = registration.path;
    const long length = FileLength(registration.path);
    if (length < 0) result.missingFiles.push_back(registration.path);
    if (length == 0) result.emptyFiles.push_back(registration.path);
  }
}

}  // namespace

DataCheckResult CheckDataFolder(const char* gameFolder, const DataCheckOptions& options) {
  DataCheckResult result;
  CWorkingDirectory folder(gameFolder);
  result.folderFound = folder.Entered();
  if (!result.folderFound) {
    result.stoppedAt = "(folder)";
    return result;
  }
  {
    // Only a probe: the block ends its life, so loading starts from the game folder again.
    CWorkingDirectory data("Data");
    result.dataFound = data.Entered();
  }
  if (!result.dataFound) {
    result.stoppedAt = "(Data folder)";
    return result;
  }
  CRecordingLogbook logbook;
  ITraceHelper trace;
  trace.Attach(&logbook);
  CScriptResMgr resMgr(&trace);
  ITablekeepManager* manager = nullptr;
  if (CreateTablekeepManager(&manager, &resMgr, &logbook) == 0 || manager == nullptr) {
    result.stoppedAt = "(table manager)";
    return result;
  }
  {
    CellLint lint;
    CConfigCollection collection(manager, &trace);
    {
      // With lint off the scope gets null and the findings stay empty.
      const CellLintScope scope(options.lint ? &lint : nullptr);
      result.loaded = collection.LoadAll();
    }
    // A null must not reach the std::string assignment.
    if (collection.StoppedAt() != nullptr) result.stoppedAt = collection.StoppedAt();
    CheckRegisteredFiles(collection, result);
    collection.Detach();
    for (const LintFinding& finding : lint.Findings()) result.lint.push_back(DescribeLint(finding));
  }
  // Released only after the block above has destroyed the collection, which was built on this
  // manager.
  manager->Release();
  // Copied last, so lines logged during Detach and Release are included.
  result.lines = logbook.Lines();
  return result;
}
