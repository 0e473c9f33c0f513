// One node of a parsed structured script: name, keyed values and ordered children. The root
// owns the whole tree; Release on the root frees it, on any other node it does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/IResMgr.h"

namespace depot {

// One element of a value: its text as written (quotes removed) and, for a bare integer, its
// number.
struct ScriptScalar {
  std::string text;
  bool isInteger = false;
  int32_t integer = 0;
};

struct ScriptValue {
  std::string key;
  std::vector<ScriptScalar> items;  // one for a single value, more for a list
  uint32_t keyHash = 0;             // of the key with its letters folded: lookups compare it first
};

class CScriptNode : public ResScriptNode {
 public:
  CScriptNode(std::string name, bool isRoot) : m_name(std::move(name)), m_isRoot(isRoot) {}
  CScriptNode(const CScriptNode&) = delete;
  CScriptNode& operator=(const CScriptNode&) = delete;
  virtual ~CScriptNode() = default;

  const char* GetName() override;
  int32_t Count() override;
  ResScriptNode* Item(int32_t index) override;
  const char* GetText(const char* key) override;
  bool GetInt(const char* key, int32_t* destination, int32_t defaultValue) override;
  bool GetInts(const char* key, int32_t* destination, int32_t count) override;
  void Release() override;

  // Every keyed value in script order (the table tool prints them).
  const std::vector<ScriptValue>& Values() const { return m_values; }

  // Used by the parser while building the tree, and by the lookups: the first value whose key
  // equals key ignoring ASCII letter case, or null.
  const ScriptValue* FindValue(const char* key) const;
  ScriptValue& AddValue(std::string key);
  CScriptNode& AddChild(std::string name);

 private:
  // Adds value i of m_values to m_slots (rebuilding them when they fill up).
  void IndexValue(size_t i);
  const ScriptValue* ProbeIndex(const char* key, uint32_t hash) const;

  std::string m_name;
  bool m_isRoot;
  std::vector<ScriptValue> m_values;
  // Open-addressed index over m_values once a node holds many of them (smaller nodes are
  // scanned, comparing the hashes first): per slot, the index of a value plus one (0: empty);
  // at most half the slots are used.
  std::vector<uint32_t> m_slots;
  std::vector<std::unique_ptr<CScriptNode>> m_children;
};

}  // namespace depot
