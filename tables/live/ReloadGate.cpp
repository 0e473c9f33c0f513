#include "tables/live/ReloadGate.h"

#include "diag/TraceHelper.h"
#include "tables/CConfigCollection.h"
#include "tables/lint/CellLint.h"
#include "tables/live/LineCollector.h"
#include "tables/live/ScratchManager.h"
#include "tables/live/ScratchTable.h"
#include "tables/reading/TextCompare.h"

namespace {

int32_t RowsOf(ITableObject* table, ResScriptNode* script) {
  if (table != nullptr) return table->GetCount();
  int32_t items = 0;
  for (int32_t i = 0; script != nullptr && i < script->Count(); ++i) {
    if (ResScriptNode* list = script->Item(i)) items += list->Count();
  }
  return items;
}

}  // namespace

std::vector<const char*> CReloadGate::InstalledPaths() const {
  std::vector<const char*> paths;
  for (const TableServices::Registration& registration : m_collection.Registrations()) {
    bool known = false;
    for (const char* path : paths) known = known || SameTextIgnoringCase(path, registration.path);
    if (!known) paths.push_back(registration.path);
  }
  return paths;
}

void CReloadGate::Install() {
  for (const char* path : InstalledPaths()) {
    std::vector<ITableSink*> sinks;
    for (const TableServices::Registration& registration : m_collection.Registrations()) {
      if (SameTextIgnoringCase(path, registration.path)) sinks.push_back(registration.sink);
    }
    for (ITableSink* sink : sinks) m_live.RemoveSink(path, sink);
    m_live.AddSink(path, this);
    for (ITableSink* sink : sinks) m_live.AddSink(path, sink);
  }
}

void CReloadGate::Uninstall() {
  for (const char* path : InstalledPaths()) m_live.RemoveSink(path, this);
}

bool CReloadGate::OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) {
  m_verdict = Verdict();
  m_verdict.told = true;
  m_verdict.rows = RowsOf(table, script);
  std::vector<TableServices::Registration> members;
  for (const TableServices::Registration& registration : m_collection.Registrations()) {
    if (SameTextIgnoringCase(path, registration.path) &&
        m_collection.TakesUpdates(registration.sink)) {
      members.push_back(registration);
    }
  }
  if (members.empty()) {
    m_verdict.loadsOnce = true;
    m_verdict.taken = true;  // the tables refuse it themselves
    return true;
  }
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
    for (const TableServices::Registration& member : members) {
      const std::unique_ptr<ScratchTable> fresh = m_collection.FreshTableLike(member.sink, services);
      untried = untried || fresh == nullptr;
      loaded = fresh != nullptr && fresh->Load(member.path) && loaded;
    }
  }
  m_verdict.findings = lines.Lines();
  if (untried) m_verdict.findings.push_back("a table of the file has no fresh twin to try it in");
  for (const LintFinding& finding : lint.Findings()) {
    m_verdict.findings.push_back(DescribeLint(finding));
  }
  if (!loaded && m_verdict.findings.empty()) {
    m_verdict.findings.push_back("the table refused the file without a line");
  }
  m_verdict.taken = m_verdict.findings.empty();
  return m_verdict.taken;
}
