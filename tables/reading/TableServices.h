// The two services every data table reaches: the table manager that reads its files and the
// trace wrapper that carries its findings. Owned by whoever creates the collection (the global
// registry in the game, a test or the data checker); the tables only borrow them.
#pragma once

#include <vector>

class ITableSink;
class ITablekeepManager;
class ITraceHelper;

struct TableServices {
  ITablekeepManager* manager = nullptr;  // null until the registry has created it
  ITraceHelper* trace = nullptr;         // null sends lines to the debugger output

  // Every (path, sink) the tables registered with the manager, so that a collection that goes
  // away before its manager can unregister them all. Paths have static storage duration.
  struct Registration {
    const char* path;
    ITableSink* sink;
  };
  std::vector<Registration> registrations;
};

// Removes every registration from the manager (when there is one) and forgets them.
void UnregisterTables(TableServices& services);
