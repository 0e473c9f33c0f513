#include "tables/live/ScratchManager.h"

#include <string>

#include "tables/reading/TextCompare.h"

namespace {

// Passes the live manager's notification under the alias on to a fresh table with the path
// the table asked for (tables of several files tell their files apart by it).
class CAliasForwarder final : public ITableSink {
 public:
  CAliasForwarder(ITableSink& target, const char* path) : m_target(target), m_path(path) {}
  bool OnLoad(ITableObject* table, ResScriptNode* script, const char*) override {
    return m_target.OnLoad(table, script, m_path);
  }
  bool OnUpdate(ITableObject* table, ResScriptNode* script, const char*) override {
    return m_target.OnLoad(table, script, m_path);
  }

 private:
  ITableSink& m_target;
  const char* m_path;
};

}  // namespace

int32_t CScratchManager::Load(const char* path, ITableSink* sink) {
  if (path == nullptr || sink == nullptr) return 0;
  if (SameTextIgnoringCase(path, m_served)) {
    return sink->OnLoad(m_table, m_script, path) ? 1 : 0;
  }
  if (path[0] != '\0' && path[1] == ':') return 0;  // an absolute path has no other spelling
  const std::string alias = std::string(".\\") + path;
  CAliasForwarder forwarder(*sink, path);
  const int32_t loaded = m_live.Load(alias.c_str(), &forwarder);
  m_live.RemoveSink(alias.c_str(), &forwarder);
  return loaded;
}
