// The table manager of the fresh tables that try a changed file: it tells them about the
// changed file from the content the live manager has just read, and about any other file of
// theirs (a table of several files) by reading it through the live manager's own reader under
// a spelling of the path that no live table registered (".\" in front), so no live table hears
// of it. Nothing it does reaches a live table.
#pragma once

#include "sdk/ITablekeepManager.h"

class CScratchManager final : public ITablekeepManager {
 public:
  // served is the changed file's path; served, table and script are valid for this object's
  // life; live reads every other file.
  CScratchManager(ITablekeepManager& live, const char* served, ITableObject* table,
                  ResScriptNode* script)
      : m_live(live), m_served(served), m_table(table), m_script(script) {}
  CScratchManager(const CScratchManager&) = delete;
  CScratchManager& operator=(const CScratchManager&) = delete;

  // Tells sink about path (OnLoad): the served content, or the file read afresh.
  int32_t Load(const char* path, ITableSink* sink) override;
  // Fresh tables are told once: an update answers false.
  int32_t Update(const char*) override { return 0; }
  // Fresh tables keep no registration here.
  void AddSink(const char*, ITableSink*) override {}
  void RemoveSink(const char*, ITableSink*) override {}
  // Owned by its creator.
  void Release() override {}

 private:
  ITablekeepManager& m_live;
  const char* m_served;
  ITableObject* m_table;
  ResScriptNode* m_script;
};
