// The two services every data table reaches: the table manager that reads its files and the
// trace wrapper that carries its findings. Owned by whoever creates the collection (the global
// registry in the game, a test or the data checker); the tables only borrow them.
#pragma once

class ITablekeepManager;
class ITraceHelper;

struct TableServices {
  ITablekeepManager* manager = nullptr;  // null until the registry has created it
  ITraceHelper* trace = nullptr;         // null sends lines to the debugger output
};
