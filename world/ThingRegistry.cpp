#include "world/ThingRegistry.h"

#include "sdk/IThing.h"

CThingRegistry::CThingRegistry() { m_Things.reserve(kInitialBuckets); }

CThingRegistry::~CThingRegistry() { ReleaseAll(); }

int32_t CThingRegistry::ReleaseAll() {
  while (!m_Things.empty()) {
    const auto first = m_Things.begin();
    const uint64_t uid = first->first;
    IThing* thing = first->second;
    thing->Release();
    // A thing that failed to remove itself would be released again and again: its entry goes
    // (the object is not touched again).
    const auto left = m_Things.find(uid);
    if (left != m_Things.end() && left->second == thing) m_Things.erase(left);
  }
  return 0;
}

IThing* CThingRegistry::Find(uint64_t uid) {
  const auto found = m_Things.find(uid);
  return found != m_Things.end() ? found->second : nullptr;
}

IThing* CThingRegistry::Add(IThing* thing) {
  if (thing == nullptr) return nullptr;
  return m_Things.emplace(thing->GetUid(), thing).first->second;
}

// Only the entry of this very thing: a duplicate that Add turned away must not take the
// filed thing's entry with it when it ends.
int32_t CThingRegistry::Remove(IThing* thing) {
  if (thing == nullptr) return 0;
  const auto found = m_Things.find(thing->GetUid());
  if (found == m_Things.end() || found->second != thing) return 0;
  m_Things.erase(found);
  return 1;
}

int32_t CThingRegistry::RemoveByUid(uint64_t uid) {
  return static_cast<int32_t>(m_Things.erase(uid));
}

const std::vector<IThing*>& CThingRegistry::ListAll() {
  m_List.clear();
  m_List.reserve(m_Things.size());
  for (const auto& entry : m_Things) m_List.push_back(entry.second);
  return m_List;
}
