// Fakes for the table library's collaborators: a sink driven by callbacks, a resource manager
// that records its calls and hands out countable roots, and a trace service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/ILogbook.h"
#include "sdk/ITablekeepManager.h"
#include "tools/dataload/RecordingLogbook.h"

// Counts and journals a call before running its callback, so sinks that share one journal show the
// order in which they were called. Without a callback the answer is true.
class CallbackSink : public ITableSink {
 public:
  using Callback = std::function<bool(ITableObject*, ResScriptNode*, const char*)>;
  // The journal is borrowed and must outlive the sink; null turns journaling off.
  explicit CallbackSink(std::vector<std::string>* journal = nullptr, std::string name = "")
      : m_journal(journal), m_name(std::move(name)) {}
  virtual ~CallbackSink() = default;

  bool OnLoad(ITableObject* table, ResScriptNode* script, const char* path) override {
    ++loads;
    if (m_journal != nullptr) m_journal->push_back("load " + m_name);
    return onLoad ? onLoad(table, script, path) : true;
  }
  bool OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) override {
    ++updates;
    if (m_journal != nullptr) m_journal->push_back("update " + m_name);
    return onUpdate ? onUpdate(table, script, path) : true;
  }

  Callback onLoad;
  Callback onUpdate;
  int loads = 0;
  int updates = 0;

 private:
  std::vector<std::string>* m_journal;
  std::string m_name;
};

// A root whose only behaviour is counting its releases.
class CountingRoot : public ResScriptNode {
 public:
  virtual ~CountingRoot() = default;
  const char* GetName() override { return "root"; }
  int32_t Count() override { return 0; }
  ResScriptNode* Item(int32_t) override { return nullptr; }
  const char* GetText(const char*) override { return nullptr; }
  // Behaves as if the key were absent: the default v goes to d, if there is one, and the result is
  // false.
  bool GetInt(const char*, int32_t* d, int32_t v) override { if (d) *d = v; return false; }
  bool GetInts(const char*, int32_t*, int32_t) override { return false; }
  // Only counts and frees nothing, so a test can still read the counter afterwards and a double
  // release shows up as 2.
  void Release() override { ++releases; }
  int releases = 0;
};

// Every LoadScript call gets the same answer pointer, null unless a test sets it, so one
// CountingRoot gathers the releases of all loads.
class RecordingResMgr : public IResMgr {
 public:
  struct Call {
    std::string path;
    int32_t flags;
    bool hasKey;
    std::string key;
  };
  virtual ~RecordingResMgr() = default;
  ResScriptNode* LoadScript(const char* path, int32_t flags, const char* key) override {
    // A null key and an empty key are both stored as "", and hasKey tells them apart.
    calls.push_back(Call{path ? path : "", flags, key != nullptr, key ? key : ""});
    return answer;
  }
  void Release() override {}

  std::vector<Call> calls;
  ResScriptNode* answer = nullptr;  // what LoadScript returns
};

