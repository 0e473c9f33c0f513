// The table update manager: the listeners of every registered script file, and the load and
// update passes that notify them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/ITablekeepManager.h"
#include "tablekeep/PathKey.h"

namespace tablekeep {

class CTablekeepManager : public ITablekeepManager {
 public:
  // resMgr: where the library keeps the resource manager of the latest creation (not owned).
  explicit CTablekeepManager(IResMgr* const* resMgr) : m_resMgr(resMgr) {}
  CTablekeepManager(const CTablekeepManager&) = delete;
  CTablekeepManager& operator=(const CTablekeepManager&) = delete;

  int32_t Load(const char* path, ITableSink* sink) override;
  int32_t Update(const char* path) override;
  void AddSink(const char* path, ITableSink* sink) override;
  void RemoveSink(const char* path, ITableSink* sink) override;
  void Release() override;
  virtual ~CTablekeepManager() = default;

 private:
  struct Entry {
    char path[kPathKeySize];
    std::vector<ITableSink*> sinks;  // registration order; null entries are skipped
  };
  using NotifyFn = bool (ITableSink::*)(ITableObject*, ResScriptNode*, const char*);

  Entry* Find(const char* path);
  // Opens path and calls notify on every sink of entry in order; false at the first refusal
  // or when a sink throws.
  bool Notify(Entry* entry, const char* path, NotifyFn notify);
  static bool CallSinks(Entry* entry, ITableObject* table, ResScriptNode* script,
                        const char* path, NotifyFn notify);
  static bool IsListed(const Entry& entry, const ITableSink* sink);

  IResMgr* const* m_resMgr;
  std::unordered_map<std::string, Entry> m_sinkMap;  // keyed by the upper-cased path key
  int32_t m_busy = 0;
};

}  // namespace tablekeep
