// The thing registry of the client world: a hash set of things keyed by their uid, spread over
// the buckets by the uid's low 10 bits only. Portable (no platform headers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "sdk/IThingRegistry.h"

// The bucket hash of a uid: its low 32 bits AND 1023.
struct ThingUidHash {
  size_t operator()(uint64_t uid) const { return static_cast<uint32_t>(uid) & 0x3FFu; }
};

class CThingRegistry final : public IThingRegistry {
 public:
  static constexpr size_t kInitialBuckets = 1024;

  CThingRegistry();
  ~CThingRegistry() override;
  CThingRegistry(const CThingRegistry&) = delete;
  CThingRegistry& operator=(const CThingRegistry&) = delete;

  int32_t ReleaseAll() override;
  IThing* Find(uint64_t uid) override;
  IThing* Add(IThing* thing) override;
  int32_t Remove(IThing* thing) override;
  int32_t RemoveByUid(uint64_t uid) override;
  const std::vector<IThing*>& ListAll() override;

  size_t Count() const { return m_Things.size(); }
  size_t BucketCount() const { return m_Things.bucket_count(); }
  size_t BucketOf(uint64_t uid) const { return m_Things.bucket(uid); }

 private:
  std::unordered_map<uint64_t, IThing*, ThingUidHash> m_Things;
  std::vector<IThing*> m_List;
};
