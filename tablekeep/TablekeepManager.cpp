#include "tablekeep/TablekeepManager.h"

#include <algorithm>
#include <cstring>

#include "tablekeep/TableOpener.h"
#include "tablekeep/TablekeepLibrary.h"

namespace tablekeep {

namespace {

// Keeps busy raised for one notification pass, whatever way the pass ends.
class BusyPass {
 public:
  explicit BusyPass(int32_t& busy) : m_busy(busy) { ++m_busy; }
  ~BusyPass() { --m_busy; }
  BusyPass(const BusyPass&) = delete;
  BusyPass& operator=(const BusyPass&) = delete;

 private:
  int32_t& m_busy;
};

}  // namespace

CTablekeepManager::Entry* CTablekeepManager::Find(const char* path) {
  char key[kPathKeySize];
  NormalisePath(path, key);
  auto found = m_sinkMap.find(std::string(key));
  return found == m_sinkMap.end() ? nullptr : &found->second;
}

bool CTablekeepManager::CallSinks(Entry* entry, ITableObject* table, ResScriptNode* script,
                                  const char* path, NotifyFn notify) {
  // A sink may add or remove registrations while it is called. The pass walks the list as it
  // stood when the pass began and skips sinks removed meanwhile (they may be gone); sinks
  // added meanwhile are told from the next pass on.
  const std::vector<ITableSink*> listed = entry->sinks;
  for (ITableSink* sink : listed) {
    if (sink == nullptr || !IsListed(*entry, sink)) continue;
    if (!(sink->*notify)(table, script, path)) return false;
  }
  return true;
}

bool CTablekeepManager::IsListed(const Entry& entry, const ITableSink* sink) {
  return std::find(entry.sinks.begin(), entry.sinks.end(), sink) != entry.sinks.end();
}

bool CTablekeepManager::Notify(Entry* entry, const char* path, NotifyFn notify) {
  OpenedFile opened;
  if (!OpenByExtension(path, *m_resMgr, &opened)) return false;
  bool result = false;
  try {
    result = CallSinks(entry, opened.table, opened.script, path, notify);
  } catch (...) {
    result = false;
  }
  opened.Release();
  return result;
}

int32_t CTablekeepManager::Load(const char* path, ITableSink* sink) {
  if (m_busy > 0) return 0;
  if (*m_resMgr == nullptr || path == nullptr || sink == nullptr) return 0;
  try {
    AddSink(path, sink);
    Entry* entry = Find(path);
    if (entry == nullptr) return 0;
    BusyPass pass(m_busy);
    return Notify(entry, path, &ITableSink::OnLoad) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int32_t CTablekeepManager::Update(const char* path) {
  if (path == nullptr) return 0;
  try {
    Entry* entry = Find(path);
    if (entry == nullptr) return 0;
    return Notify(entry, path, &ITableSink::OnUpdate) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

void CTablekeepManager::AddSink(const char* path, ITableSink* sink) {
  if (path == nullptr) return;
  char key[kPathKeySize];
  NormalisePath(path, key);
  try {
    auto inserted = m_sinkMap.try_emplace(std::string(key));
    Entry& entry = inserted.first->second;
    if (inserted.second) std::memcpy(entry.path, key, sizeof entry.path);
    entry.sinks.push_back(sink);
    entry.sinks.erase(std::unique(entry.sinks.begin(), entry.sinks.end()), entry.sinks.end());
  } catch (...) {
    // Out of memory: the registration is not made.
  }
}

void CTablekeepManager::RemoveSink(const char* path, ITableSink* sink) {
  if (path == nullptr) return;
  Entry* entry = Find(path);
  if (entry == nullptr) return;
  entry->sinks.erase(std::remove(entry->sinks.begin(), entry->sinks.end(), sink),
                     entry->sinks.end());
}

void CTablekeepManager::Release() { ReleaseManager(this); }

}  // namespace tablekeep
