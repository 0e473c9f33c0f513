#include "modules/depot/ScriptNode.h"

namespace depot {

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool EqualNoCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0' || AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return b[i] == '\0';
}

}  // namespace

const char* CScriptNode::GetName() { return m_name.c_str(); }

int32_t CScriptNode::Count() { return static_cast<int32_t>(m_children.size()); }

ResScriptNode* CScriptNode::Item(int32_t index) {
  if (index < 0 || index >= Count()) return nullptr;
  return m_children[index].get();
}

const char* CScriptNode::GetText(const char* key) {
  const ScriptValue* value = FindValue(key);
  if (value == nullptr || value->items.size() != 1) return nullptr;
  return value->items[0].text.c_str();
}

bool CScriptNode::GetInt(const char* key, int32_t* destination, int32_t defaultValue) {
  if (destination == nullptr) return false;
  const ScriptValue* value = FindValue(key);
  if (value == nullptr || value->items.size() != 1 || !value->items[0].isInteger) {
    *destination = defaultValue;
    return false;
  }
  *destination = value->items[0].integer;
  return true;
}

bool CScriptNode::GetInts(const char* key, int32_t* destination, int32_t count) {
  if (destination == nullptr || count < 0) return false;
  const ScriptValue* value = FindValue(key);
  if (value == nullptr) return false;
  for (const ScriptScalar& item : value->items) {
    if (!item.isInteger) return false;
  }
  const size_t n = value->items.size() < static_cast<size_t>(count) ? value->items.size()
                                                                     : static_cast<size_t>(count);
  for (size_t i = 0; i < n; ++i) destination[i] = value->items[i].integer;
  return true;
}

void CScriptNode::Release() {
  if (m_isRoot) delete this;
}

const ScriptValue* CScriptNode::FindValue(const char* key) const {
  if (key == nullptr) return nullptr;
  for (const ScriptValue& value : m_values) {
    if (EqualNoCase(value.key, key)) return &value;
  }
  return nullptr;
}

ScriptValue& CScriptNode::AddValue(std::string key) {
  m_values.push_back(ScriptValue{std::move(key), {}});
  return m_values.back();
}

CScriptNode& CScriptNode::AddChild(std::string name) {
  m_children.push_back(std::make_unique<CScriptNode>(std::move(name), false));
  return *m_children.back();
}

}  // namespace depot
