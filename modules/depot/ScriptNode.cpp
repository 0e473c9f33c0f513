/*
 * Stores and looks up the values and children of a script node. Each key is stored with its
 * case-folded hash, and FindValue, on which the typed getters rest, compares hashes before text.
 * Small nodes are scanned in order; from kIndexFrom values on, AddValue also feeds a hash table,
 * which FindValue then uses instead. Children are owned by their parent, so a tree goes when its
 * root does.
 */
#include "modules/depot/ScriptNode.h"

namespace depot {

namespace {

constexpr size_t kIndexFrom = 32;  // values a node holds before a scan costs more than the index

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool EqualNoCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0' || AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return b[i] == '\0';
}

// FNV-1a over the key with its ASCII letters in upper case.
uint32_t FoldedHash(const char* key) {
  uint32_t hash = 2166136261u;
  for (; *key != '\0'; ++key) hash = (hash ^ static_cast<uint8_t>(AsciiUpper(*key))) * 16777619u;
  return hash;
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

// The default is also written when the key holds text or a list; only the result tells that apart
// from a found number.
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
    // Checked before anything is copied, so a mixed list leaves destination untouched.
    if (!item.isInteger) return false;
  }
  // With 3 items and count 5, two elements keep their old content and the result is still true.
  const size_t n = value->items.size() < static_cast<size_t>(count) ? value->items.size()
                                                                     : static_cast<size_t>(count);
  for (size_t i = 0; i < n; ++i) destination[i] = value->items[i].integer;
  return true;
}

void CScriptNode::Release() {
  // Parents hold children by unique_ptr, so deleting one here would free it twice.
  if (m_isRoot) delete this;
}

const ScriptValue* CScriptNode::FindValue(const char* key) const {
  if (key == nullptr) return nullptr;
  const uint32_t hash = FoldedHash(key);
  if (!m_slots.empty()) return ProbeIndex(key, hash);
  for (const ScriptValue& value : m_values) {
    if (value.keyHash == hash && EqualNoCase(value.key, key)) return &value;
  }
  return nullptr;
}

const ScriptValue* CScriptNode::ProbeIndex(const char* key, uint32_t hash) const {
  const size_t mask = m_slots.size() - 1;
  // Ends because at least half the slots are empty; the mask needs a power-of-two size.
  for (size_t slot = hash & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
    const ScriptValue& value = m_values[m_slots[slot] - 1];
    if (value.keyHash == hash && EqualNoCase(value.key, key)) return &value;
  }
  return nullptr;
}

void CScriptNode::IndexValue(size_t i) {
  // The 32nd value finds no slots: 4 * 32 gives 128, and values 0 to 30 go in first. The next
  // rebuild comes at the 65th value, with 512 slots.
  if (2 * m_values.size() > m_slots.size()) {
    size_t size = 16;
    while (size < 4 * m_values.size()) size *= 2;
    m_slots.assign(size, 0);
    for (size_t j = 0; j < i; ++j) IndexValue(j);
  }
  const ScriptValue& value = m_values[i];
  if (ProbeIndex(value.key.c_str(), value.keyHash) != nullptr) return;  // the first one stays
  const size_t mask = m_slots.size() - 1;
  size_t slot = value.keyHash & mask;
  while (m_slots[slot] != 0) slot = (slot + 1) & mask;
  m_slots[slot] = static_cast<uint32_t>(i + 1);
}

ScriptValue& CScriptNode::AddValue(std::string key) {
  // Taken before key is moved away.
  const uint32_t hash = FoldedHash(key.c_str());
  m_values.push_back(ScriptValue{std::move(key), {}, hash});
  if (m_values.size() >= kIndexFrom) IndexValue(m_values.size() - 1);
  // Good only until the next AddValue, which may move the vector's elements.
  return m_values.back();
}

CScriptNode& CScriptNode::AddChild(std::string name) {
  m_children.push_back(std::make_unique<CScriptNode>(std::move(name), false));
  return *m_children.back();
}

}  // namespace depot
