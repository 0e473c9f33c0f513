/*
 * Tries a file's new content in fresh tables before the live ones hear of it. Install puts the
 * gate first in each file's list; OnUpdate then starts a new verdict, has Try fill its findings,
 * and lets the notification through only when there are none or no table takes updates.
 */
#include "tables/live/ReloadGate.h"

#include "diag/TraceHelper.h"
#include "tables/CConfigCollection.h"
#include "tables/lint/CellLint.h"
#include "tables/live/LineCollector.h"
#include "tables/live/ScratchManager.h"
#include "tables/live/ScratchTable.h"

namespace {

// A script counts the items of all its lists: lists of 3 and 5 items give 8.
int32_t RowsOf(ITableObject* table, ResScriptNode* script) {
  if (table != nullptr) return table->GetCount();
  int32_t items = 0;
  for (int32_t i = 0; script != nullptr && i < script->Count(); ++i) {
    if (ResScriptNode* list = script->Item(i)) items += list->Count();
  }
  return items;
}

}  // namespace

void CReloadGate::Install() {
  for (const LiveFile& file : m_files.All()) {
    // AddSink takes no position, so the tables are removed and added again to stand behind the
    // gate.
    for (ITableSink* sink : file.sinks) m_live.RemoveSink(file.path, sink);
    m_live.AddSink(file.path, this);
    for (ITableSink* sink : file.sinks) m_live.AddSink(file.path, sink);
  }
}

void CReloadGate::Uninstall() {
  for (const LiveFile& file : m_files.All()) m_live.RemoveSink(file.path, this);
}

bool CReloadGate::OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) {
  m_verdict = Verdict();
  m_verdict.told = true;
  m_verdict.rows = RowsOf(table, script);
  const LiveFile* file = m_files.Find(path);
  if (file == nullptr || file->tried.empty()) {
    m_verdict.loadsOnce = true;
    m_verdict.taken = true;  // the tables refuse it themselves
    return true;
  }
  Try(*file, table, script, path);
  m_verdict.taken = m_verdict.findings.empty();
  return m_verdict.taken;
}

void CReloadGate::Try(const LiveFile& file, ITableObject* table, ResScriptNode* script,
                      const char* path) {
  CLineCollector lines;
  ITraceHelper trace;
  trace.Attach(&lines);
  CScratchManager scratch(m_live, path, table, script);
  TableServices services;
  services.manager = &scratch;
  services.trace = &trace;
  CellLint lint;
  bool loaded = true;
  bool untried = false;
  {
    const CellLintScope scope(&lint);
    for (const TableServices::Registration& member : file.tried) {
      const std::unique_ptr<ScratchTable> fresh = m_collection.FreshTableLike(member.sink, services);
      untried = untried || fresh == nullptr;
      // Load stands before loaded in the condition, so a member is still tried after an earlier
      // one failed and its findings are collected too.
      loaded = fresh != nullptr && fresh->Load(member.path) && loaded;
    }
  }
  m_verdict.findings = lines.Lines();
  if (untried) m_verdict.findings.push_back("a table of the file has no fresh twin to try it in");
  for (const LintFinding& finding : lint.Findings()) {
    m_verdict.findings.push_back(DescribeLint(finding));
  }
  // OnUpdate judges by the findings alone, so a failure that wrote no line must add one or the
  // content would be taken.
  if (!loaded && m_verdict.findings.empty()) {
    m_verdict.findings.push_back("the table refused the file without a line");
  }
}
