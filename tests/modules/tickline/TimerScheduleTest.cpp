// The timer schedule of the timer axis, driven with explicit times.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "modules/tickline/TimerSchedule.h"
#include "sdk/ITimerSink.h"

namespace {

// Drives a TimerSchedule with times chosen by each test, so nothing sleeps or reads a real clock.
// Timers are started with Set, moments are passed to Check, and the ids logged by the sink show
// which calls were made. An optional hook runs inside the call, so a test can change the schedule
// in the middle of a pass.
class RecordingSink final : public ITimerSink {
 public:
  void OnTimer(uint32_t id) override {
    calls.push_back(id);
    if (onTimer) onTimer(id);
  }
  std::vector<uint32_t> calls;
  std::function<void(uint32_t)> onTimer;
};

TEST(TimerSchedule, CallsADueTimerOncePerIntervalAndCatchesUpWithoutBursts) {
  TimerSchedule schedule;
  RecordingSink sink;
  ASSERT_TRUE(schedule.Set(7, &sink, 100, "tick", 0));
  schedule.Check(99);
  EXPECT_TRUE(sink.calls.empty());
  schedule.Check(100);
  EXPECT_EQ(sink.calls, std::vector<uint32_t>{7});
  schedule.Check(150);
  EXPECT_EQ(sink.calls.size(), 1u);
  // Far behind: one call, then due one interval after now (550), not at 300, 400, 500.
  schedule.Check(450);
  EXPECT_EQ(sink.calls.size(), 2u);
  schedule.Check(549);
  EXPECT_EQ(sink.calls.size(), 2u);
  schedule.Check(550);
  EXPECT_EQ(sink.calls.size(), 3u);
}

TEST(TimerSchedule, SetAgainRestartsAndKillStopsOnlyThatTimer) {
  TimerSchedule schedule;
  RecordingSink first, second;
  schedule.Set(1, &first, 100, "a", 0);
  schedule.Set(1, &second, 100, "b", 0);
  schedule.Set(1, &first, 100, "a again", 50);  // restarted: due at 150
  // Id and sink together identify a timer: the third Set replaced the first, while the same id on
  // the other sink stayed separate.
  EXPECT_EQ(schedule.Count(), 2u);
  schedule.Check(100);
  EXPECT_TRUE(first.calls.empty());
  EXPECT_EQ(second.calls.size(), 1u);
  schedule.Kill(1, &second);
  schedule.Kill(9, &first);  // not running: nothing happens
  schedule.Check(200);
  EXPECT_EQ(first.calls.size(), 1u);
  EXPECT_EQ(second.calls.size(), 1u);
  EXPECT_FALSE(schedule.Set(2, nullptr, 10, "none", 0));
}

TEST(TimerSchedule, ASinkMayKillOrRestartTimersDuringThePass) {
  TimerSchedule schedule;
  RecordingSink killer, victim, self;
  schedule.Set(1, &killer, 10, "killer", 0);
  schedule.Set(2, &victim, 10, "victim", 0);
  schedule.Set(3, &self, 10, "self", 0);
  // The victim is due in this same pass, so a Kill made from a callback has to take effect before
  // the pass reaches it.
  killer.onTimer = [&](uint32_t) { schedule.Kill(2, &victim); };
  self.onTimer = [&](uint32_t) {
    schedule.Kill(3, &self);
    schedule.Set(3, &self, 1000, "self again", 10);
  };
  schedule.Check(10);
  EXPECT_EQ(killer.calls.size(), 1u);
  EXPECT_TRUE(victim.calls.empty());
  EXPECT_EQ(self.calls.size(), 1u);
  schedule.Check(20);
  EXPECT_EQ(self.calls.size(), 1u);  // restarted: next due at 1010
  EXPECT_EQ(killer.calls.size(), 2u);
  EXPECT_EQ(schedule.Count(), 2u);
}

TEST(TimerSchedule, KeepsTimeAcrossTheWrapOfTheMillisecondClock) {
  TimerSchedule schedule;
  RecordingSink sink;
  schedule.Set(1, &sink, 0x200, "wrap", 0xFFFFFF00u);  // due at 0x100 after the wrap
  // The due time is 0xFFFFFF00 + 0x200 = 0x100 modulo 2^32. This moment is numerically larger than
  // that, so a plain comparison would fire 0x110 ms early.
  schedule.Check(0xFFFFFFF0u);
  EXPECT_TRUE(sink.calls.empty());
  schedule.Check(0x50);
  EXPECT_TRUE(sink.calls.empty());
  schedule.Check(0x100);
  EXPECT_EQ(sink.calls.size(), 1u);
}

}  // namespace
