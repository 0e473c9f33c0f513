/*
 * Loading records each path and sink pair in the services, and unregistering walks that list to
 * detach the sinks from the manager. The list must therefore be emptied while the manager still
 * exists.
 */
#include "tables/reading/ConfigTable.h"

#include "diag/TraceHelper.h"
#include "sdk/ITablekeepManager.h"
#include "tables/reading/TableMessages.h"

bool LoadTableFile(TableServices& services, const char* path, ITableSink* sink,
                   LoadReport report) {
  if (services.manager == nullptr) return false;
  bool known = false;
  for (const TableServices::Registration& registration : services.registrations) {
    // Paths are compared by address, not by text, so a repeated load through the same pointer adds
    // no second entry.
    known = known || (registration.path == path && registration.sink == sink);
  }
  // Recorded before the load so that a failed one is unregistered too.
  if (!known && path != nullptr) services.registrations.push_back({path, sink});
  if (services.manager->Load(path, sink) != 0) return true;
  if (report == LoadReport::kWriteLine) LogMessage(services.trace, table_text::kLoadFailed, path);
  return false;
}

void UnregisterTables(TableServices& services) {
  if (services.manager != nullptr) {
    for (const TableServices::Registration& registration : services.registrations) {
      services.manager->RemoveSink(registration.path, registration.sink);
    }
  }
  services.registrations.clear();
}
