/*
 * Loads one file through the table manager, turning a zero result into false and, on request, a
 * log line; a null manager fails without a line.
 */
#include "tables/ConfigTable.h"

#include "diag/TraceHelper.h"
#include "sdk/ITablekeepManager.h"
#include "tables/TableMessages.h"

bool LoadTableFile(const TableServices& services, const char* path, ITableSink* sink,
                   LoadReport report) {
  if (services.manager == nullptr) return false;
  if (services.manager->Load(path, sink) != 0) return true;
  if (report == LoadReport::kWriteLine) LogMessage(services.trace, table_text::kLoadFailed, path);
  return false;
}
