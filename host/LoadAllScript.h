// The registry's "load all script" step: every data table, loaded through the script-table
// manager into the process's one configuration collection.
#pragma once

class CConfigCollection;
class ITablekeepManager;
class ITraceHelper;

// The collection with every table loaded, or null when a table failed (the collection says
// which). tables and trace stay the caller's.
CConfigCollection* LoadAllScript(ITablekeepManager* tables, ITraceHelper* trace);
