#include "tools/dataload/DataFolderCheck.h"

#include "diag/TraceHelper.h"
#include "sdk/ITablekeepManager.h"
#include "tables/CConfigCollection.h"
#include "tablekeep/TablekeepLibrary.h"
#include "tools/dataload/RecordingLogbook.h"
#include "tools/dataload/ScriptResMgr.h"
#include "platform/WorkingDirectory.h"

DataCheckResult CheckDataFolder(const char* gameFolder) {
  DataCheckResult result;
  CWorkingDirectory folder(gameFolder);
  if (!folder.Entered()) {
    result.stoppedAt = "(folder)";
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
    CConfigCollection collection(manager, &trace);
    result.loaded = collection.LoadAll();
    if (collection.StoppedAt() != nullptr) result.stoppedAt = collection.StoppedAt();
    collection.Detach();
  }
  manager->Release();
  result.lines = logbook.Lines();
  return result;
}
