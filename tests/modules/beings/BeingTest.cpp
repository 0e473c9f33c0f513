// The Beings stand-in's things: what their context data and main actions set, the walk between
// two positions over its duration, and leaving the registry on Release.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "modules/beings/Being.h"
#include "world/ThingRegistry.h"

namespace {

// The beings read the time through the Clock pointer they are built with, so a test moves them by
// setting this value; no real time passes.
uint32_t g_Now = 0;
uint32_t Clock() { return g_Now; }
int g_Ended = 0;
void Ended(CBeing*) { ++g_Ended; }

// Packs the words in the machine's own byte order, as the context and action payloads here expect,
// and appends tail without a terminating zero, so the reader has to take the text's length from
// the byte count.
std::vector<uint8_t> Words(std::initializer_list<int32_t> words, const std::string& tail = "") {
  std::vector<uint8_t> bytes(words.size() * 4);
  size_t at = 0;
  for (int32_t word : words) {
    std::memcpy(bytes.data() + at, &word, 4);
    at += 4;
  }
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// The two halves of the uid differ (0xA and 0xB), so a truncated or swapped half would show in
// GetUid. The caller ends the being with Release, which also calls Ended.
CBeing* Make(uint32_t classId, IThingRegistry* registry = nullptr) {
  return new CBeing(0x0000000A0000000Bull, classId, registry, &Clock, &Ended);
}

TEST(Being, ContextDataSetsPositionFacingMapAndABoundedName) {
  CBeing* being = Make(2);
  const std::vector<uint8_t> context = Words({1200, 860, 5, 3}, "Wolf");
  being->ApplyPublicContext(context.data(), static_cast<uint32_t>(context.size()));
  int32_t x = 0, y = 0;
  being->GetPosition(&x, &y);
  EXPECT_EQ(x, 1200);
  EXPECT_EQ(y, 860);
  EXPECT_EQ(being->GetDirection(), 5);
  EXPECT_EQ(being->GetMapId(), 3);
  EXPECT_STREQ(being->GetName(), "Wolf");
  EXPECT_EQ(being->GetClassId(), 2u);
  EXPECT_EQ(being->GetUid(), 0x0000000A0000000Bull);

  // The name is cut to 16 characters and the facing is masked to its low three bits: 40 letters
  // become 16, and 9 becomes 1.
  const std::vector<uint8_t> longName = Words({1, 2, 9, 4}, std::string(40, 'N'));
  being->ApplyPrivateContext(longName.data(), static_cast<uint32_t>(longName.size()));
  EXPECT_EQ(std::string(being->GetName()), std::string(16, 'N'));
  EXPECT_EQ(being->GetDirection(), 1);  // 9 & 7

  // Three words are 12 bytes, short of the four-word head. The whole block is refused, so the
  // position stays 1, 2 from the context before it and does not become 7, 7.
  const std::vector<uint8_t> shortContext = Words({7, 7, 7});
  being->ApplyPrivateContext(shortContext.data(), 12);  // not whole: nothing changes
  being->GetPosition(&x, &y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  being->Release();
}

TEST(Being, AWalkMovesFromWhereTheThingIsToItsEndOverTheDuration) {
  g_Now = 1000;
  CBeing* being = Make(1);
  const std::vector<uint8_t> context = Words({100, 200, 0, 1});
  being->ApplyPrivateContext(context.data(), 16);
  // The words are end x, end y, facing and duration in milliseconds. After 100 of 400 ms a quarter
  // of the way is done: 100 + 200 / 4 = 150 and 200 - 200 / 4 = 150. Past the end the position
  // stays at 300, 0.
  const std::vector<uint8_t> walk = Words({300, 0, 2, 400});
  being->HandleAction(kActionWalk, walk.data(), 16);
  EXPECT_EQ(being->GetDirection(), 2);
  struct Step {
    uint32_t now;
    int32_t x, y;
  };
  for (const Step& step : {Step{1000, 100, 200}, Step{1100, 150, 150}, Step{1300, 250, 50},
                           Step{1400, 300, 0}, Step{9000, 300, 0}}) {
    g_Now = step.now;
    int32_t x = -1, y = -1;
    being->GetPosition(&x, &y);
    EXPECT_EQ(x, step.x) << step.now;
    EXPECT_EQ(y, step.y) << step.now;
  }
  // A new walk half-way through the next one starts where the thing stands.
  g_Now = 2000;
  // The first walk is long over at 2000, so this one leaves from 300. Half of its 200 ms later x
  // is 300 - 200 / 2 = 200.
  const std::vector<uint8_t> back = Words({100, 0, 6, 200});
  being->HandleAction(kActionWalk, back.data(), 16);
  g_Now = 2100;
  int32_t x = 0, y = 0;
  being->GetPosition(&x, &y);
  EXPECT_EQ(x, 200);
  const std::vector<uint8_t> turn = Words({3});
  being->HandleAction(kActionTurn, turn.data(), 4);
  EXPECT_EQ(being->GetDirection(), 3);
  // One byte less than the four words makes the walk ignored, and so is the unknown action 99 with
  // no data. The count of 2 also shows that the walks and the turn before them were not counted.
  being->HandleAction(kActionWalk, walk.data(), 15);  // too short to be a walk
  being->HandleAction(99, nullptr, 0);
  EXPECT_EQ(being->IgnoredActions(), 2u);
  being->Release();
}

// The span from INT32_MIN to INT32_MAX is 2^32 - 1, which no int32_t holds, and span times elapsed
// time can pass the signed 64-bit range. In the last case 4000000000 * 2900000000 / 3000000000 is
// 3866666666 with the fraction dropped, which gives 1866666666 from -2000000000.
TEST(Being, AWalkAcrossTheWholeCoordinateRangeKeepsExactPositions) {
  struct Case {
    int32_t fromX, fromY, toX, toY;
    uint32_t durationMs, walkedMs;
    int32_t x, y;
  };
  const Case cases[] = {
      {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0xFFFFFFFFu, 1, -2147483647, 2147483646},
      {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0xFFFFFFFFu, 0x80000000u, 0, -1},
      {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0xFFFFFFFFu, 0xFFFFFFFEu, 2147483646,
       -2147483647},
      {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0xFFFFFFFFu, 0xFFFFFFFFu, INT32_MAX,
       INT32_MIN},
      {-2000000000, 2000000000, 2000000000, -2000000000, 3000000000u, 2900000000u, 1866666666,
       -1866666666},
  };
  for (const Case& c : cases) {
    g_Now = 7;
    CBeing* being = Make(2);
    const std::vector<uint8_t> context = Words({c.fromX, c.fromY, 0, 1});
    being->ApplyPublicContext(context.data(), 16);
    // A duration above INT32_MAX travels as a negative word, 0xFFFFFFFF as -1, and has to be read
    // back as unsigned.
    const std::vector<uint8_t> walk =
        Words({c.toX, c.toY, 4, static_cast<int32_t>(c.durationMs)});
    being->HandleAction(kActionWalk, walk.data(), 16);
    // The sum may wrap: 7 + 0xFFFFFFFF is 6. Elapsed time must therefore be an unsigned
    // difference, where 6 - 7 gives 0xFFFFFFFF again.
    g_Now = 7 + c.walkedMs;
    int32_t x = 0, y = 0;
    being->GetPosition(&x, &y);
    EXPECT_EQ(x, c.x) << c.walkedMs;
    EXPECT_EQ(y, c.y) << c.walkedMs;
    being->Release();
  }
}

TEST(Being, ReleaseRemovesTheThingFromItsRegistryAndTellsItsEnd) {
  // The other tests' beings also count here when they are released, so the counter starts over.
  g_Ended = 0;
  CThingRegistry registry;
  CBeing* being = Make(1, &registry);
  registry.Add(being);
  ASSERT_EQ(registry.Count(), 1u);
  being->Release();
  EXPECT_EQ(registry.Count(), 0u);
  EXPECT_EQ(g_Ended, 1);
  // The registry's release walk relies on exactly this.
  for (int i = 0; i < 5; ++i)
    registry.Add(new CBeing(static_cast<uint64_t>(i) << 40, 2, &registry, &Clock, nullptr));
  // These five have no end callback, so Release must cope with a null one while it takes the being
  // out of the registry.
  registry.ReleaseAll();
  EXPECT_EQ(registry.Count(), 0u);
}

}  // namespace
