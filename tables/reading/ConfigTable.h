// The shape every older-style data table shares: a sink of the table manager that asks the
// manager for its file(s), is called back with the parsed content and copies it into its own
// containers. A table derives from CConfigTable<Itself, rule> and supplies
//   bool Read(ITableObject* table, ResScriptNode* script, const char* path);
// the rule fixes what a later update notification does with that reader.
#pragma once

#include "sdk/ITableSink.h"
#include "tables/lint/CellLint.h"
#include "tables/reading/TableServices.h"

enum class UpdateRule {
  kReload,          // OnUpdate runs the reader again: the new file replaces the content
  kRefuse,          // OnUpdate answers false and changes nothing
  kReaderInUpdate,  // the reader sits in OnUpdate and OnLoad forwards to it (same effect as reload)
};

enum class LoadReport {
  kWriteLine,  // a failed load writes "加载%s脚本不成功！" with the path
  kSilent,     // a failed load only answers false
};

// The load operation of every table: false without a line when no manager exists yet;
// otherwise the manager's Load (path, sink), with the failure line where report asks for it.
// The manager keeps the sink registered for path whatever the result; so do the services.
bool LoadTableFile(TableServices& services, const char* path, ITableSink* sink,
                   LoadReport report);

template <class Derived, UpdateRule Rule>
class CConfigTable : public ITableSink {
 public:
  static constexpr UpdateRule kUpdateRule = Rule;

  // Called by the manager for Load: the table's reader (or, inverted, OnUpdate).
  bool OnLoad(ITableObject* table, ResScriptNode* script, const char* path) override {
    if (Rule == UpdateRule::kReaderInUpdate) return OnUpdate(table, script, path);
    return ReadFile(table, script, path);
  }
  // Called by the manager for Update: reload, refuse or the reader itself, as the rule says.
  bool OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) override {
    switch (Rule) {
      case UpdateRule::kReload:
        return OnLoad(table, script, path);
      case UpdateRule::kRefuse:
        return false;
      case UpdateRule::kReaderInUpdate:
        return ReadFile(table, script, path);
    }
    return false;
  }

 protected:
  explicit CConfigTable(TableServices& services) : m_services(&services) {}
  ~CConfigTable() = default;
  CConfigTable(const CConfigTable&) = delete;
  CConfigTable& operator=(const CConfigTable&) = delete;

  bool LoadFile(const char* path, LoadReport report) {
    return LoadTableFile(*m_services, path, this, report);
  }
  ITraceHelper* Trace() const { return m_services->trace; }
  bool HasManager() const { return m_services->manager != nullptr; }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  // The reader, with the file it reads known to the lint.
  bool ReadFile(ITableObject* table, ResScriptNode* script, const char* path) {
    const LintedFile file(path, table);
    return Self().Read(table, script, path);
  }

  TableServices* m_services;
};
