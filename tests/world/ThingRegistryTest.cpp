// The thing registry: filing by uid over the low-10-bit buckets, duplicates, removal and the
// release walk that relies on each thing removing itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/world/WorldDoubles.h"
#include "world/ThingRegistry.h"

namespace {

using worldtest::FakeThing;

TEST(ThingRegistry, UidsDifferingAboveTheLowTenBitsShareABucketAndAreBothFound) {
  CThingRegistry registry;
  EXPECT_GE(registry.BucketCount(), CThingRegistry::kInitialBuckets);
  const uint64_t first = 0x0000000100000123ull;
  const uint64_t second = 0x0000000700000523ull;  // same low 10 bits (0x123)
  const uint64_t other = 0x0000000100000124ull;
  auto* a = new FakeThing(first, &registry);
  auto* b = new FakeThing(second, &registry);
  auto* c = new FakeThing(other, &registry);
  EXPECT_EQ(registry.Add(a), a);
  EXPECT_EQ(registry.Add(b), b);
  EXPECT_EQ(registry.Add(c), c);
  EXPECT_EQ(registry.BucketOf(first), registry.BucketOf(second));
  EXPECT_NE(registry.BucketOf(first), registry.BucketOf(other));
  EXPECT_EQ(registry.Find(first), a);
  EXPECT_EQ(registry.Find(second), b);
  EXPECT_EQ(registry.Find(other), c);
  EXPECT_EQ(registry.Find(0x0000000200000123ull), nullptr);
}

TEST(ThingRegistry, AddKeepsTheEarlierThingOfAUidAndItsDuplicateCannotRemoveIt) {
  CThingRegistry registry;
  auto* filed = new FakeThing(42, &registry);
  auto* duplicate = new FakeThing(42, &registry);
  EXPECT_EQ(registry.Add(filed), filed);
  EXPECT_EQ(registry.Add(duplicate), filed);
  EXPECT_EQ(registry.Count(), 1u);
  duplicate->Release();  // removes itself: must not take the filed thing's entry
  EXPECT_EQ(registry.Find(42), filed);
  EXPECT_EQ(registry.Add(nullptr), nullptr);
}

TEST(ThingRegistry, RemoveAndRemoveByUidCountWhatTheyTookOutAndReleaseNothing) {
  CThingRegistry registry;
  std::vector<uint64_t> released;
  auto* a = new FakeThing(7, &registry, &released);
  auto* b = new FakeThing(9, &registry, &released);
  registry.Add(a);
  registry.Add(b);
  EXPECT_EQ(registry.Remove(a), 1);
  EXPECT_EQ(registry.Remove(a), 0);
  EXPECT_EQ(registry.RemoveByUid(9), 1);
  EXPECT_EQ(registry.RemoveByUid(9), 0);
  EXPECT_EQ(registry.Remove(nullptr), 0);
  EXPECT_TRUE(released.empty());
  EXPECT_EQ(registry.Count(), 0u);
  delete a;  // never filed any more: the test owns them
  delete b;
}

TEST(ThingRegistry, ListAllRefillsItsListWithEveryFiledThing) {
  CThingRegistry registry;
  auto* a = new FakeThing(1, &registry);
  auto* b = new FakeThing(1025, &registry);
  registry.Add(a);
  registry.Add(b);
  std::vector<IThing*> listed = registry.ListAll();
  std::sort(listed.begin(), listed.end());
  std::vector<IThing*> expected{a, b};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  registry.RemoveByUid(1);
  EXPECT_EQ(registry.ListAll(), std::vector<IThing*>{b});
  delete a;
}

TEST(ThingRegistry, ReleaseAllReleasesEveryThingAsEachRemovesItself) {
  std::vector<uint64_t> released;
  std::vector<uint64_t> uids;
  {
    CThingRegistry registry;
    for (uint64_t i = 0; i < 3000; ++i) {
      const uint64_t uid = (i << 32) | (i * 7);
      uids.push_back(uid);
      registry.Add(new FakeThing(uid, &registry, &released));
    }
    EXPECT_EQ(registry.ReleaseAll(), 0);
    EXPECT_EQ(registry.Count(), 0u);
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, uids);
    // The destructor walks again: a thing added afterwards is released there.
    registry.Add(new FakeThing(99, &registry, &released));
  }
  EXPECT_EQ(released.back(), 99u);
  EXPECT_EQ(released.size(), uids.size() + 1);
}

TEST(ThingRegistry, ReleaseAllDropsAThingThatDoesNotRemoveItself) {
  CThingRegistry registry;
  std::vector<uint64_t> released;
  registry.Add(new FakeThing(5, nullptr, &released));  // knows no registry
  registry.Add(new FakeThing(6, &registry, &released));
  registry.ReleaseAll();
  EXPECT_EQ(registry.Count(), 0u);
  std::sort(released.begin(), released.end());
  EXPECT_EQ(released, (std::vector<uint64_t>{5, 6}));
}

}  // namespace
