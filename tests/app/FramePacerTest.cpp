// The frame pacing: due frames, frames skipped to catch up, the adapted interval and the
// activity interval, measured on a timer axis the test moves.
#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/app/FakeTimerAxis.h"

namespace {

// A frame that costs renderMs of axis time.
class CostlyFrame final : public IFrameWork {
 public:
  CostlyFrame(FakeTimerAxis& axis, uint32_t renderMs) : m_Axis(axis), m_RenderMs(renderMs) {}
  void RunFrame() override {
    ++m_Drawn;
    m_Axis.Advance(m_RenderMs);
  }
  int Drawn() const { return m_Drawn; }
  void SetCost(uint32_t ms) { m_RenderMs = ms; }

 private:
  FakeTimerAxis& m_Axis;
  uint32_t m_RenderMs;
  int m_Drawn = 0;
};

// Runs the main loop's passes, 1 ms of axis time apart (plus whatever the frames cost), until
// frames frames were drawn; returns the interval seen after each 16-frame average.
std::vector<int32_t> IntervalsAfterAverages(CFramePacer& pacer, FakeTimerAxis& axis,
                                            CostlyFrame& frame, int averages) {
  std::vector<int32_t> seen;
  while (static_cast<int>(seen.size()) < averages) {
    const int before = frame.Drawn();
    pacer.Tick(axis, true, frame);
    if (frame.Drawn() != before && frame.Drawn() % CFramePacer::kAverageSamples == 0)
      seen.push_back(pacer.Stats().interval);
    axis.Advance(1);
  }
  return seen;
}

TEST(FramePacer, StartsAtThirtyThreeAndDrawsOnceLagReachesTheInterval) {
  FakeTimerAxis axis;
  axis.Set(5000);
  CFramePacer pacer;
  CostlyFrame frame(axis, 0);
  pacer.Tick(axis, true, frame);
  EXPECT_EQ(pacer.Stats().interval, 33);
  axis.Advance(32);
  pacer.Tick(axis, true, frame);
  pacer.Tick(axis, true, frame);  // lag 32 < 33: nothing yet
  EXPECT_EQ(frame.Drawn(), 0);
  axis.Advance(1);
  pacer.Tick(axis, true, frame);  // lag becomes 33 at the end of this pass
  pacer.Tick(axis, true, frame);
  EXPECT_EQ(frame.Drawn(), 1);
  EXPECT_EQ(pacer.Stats().frameCount, 1);
  EXPECT_EQ(pacer.Stats().lag, 0);
}

TEST(FramePacer, AverageDrawingTimeAdaptsTheInterval) {
  struct Case {
    uint32_t renderMs;
    std::vector<int32_t> intervals;
  };
  const Case cases[] = {
      {10, {25, 25}},                 // below the floor: straight to 25
      {40, {36, 39, 42, 42, 42}},     // climbs in 3 ms steps and stays 1-3 ms above
      {27, {30, 30, 30}},             // 27 + 4 <= 33: one step down, then 27 >= 30 - 1 is false
  };
  for (const Case& c : cases) {
    FakeTimerAxis axis;
    CFramePacer pacer;
    CostlyFrame frame(axis, c.renderMs);
    EXPECT_EQ(IntervalsAfterAverages(pacer, axis, frame, static_cast<int>(c.intervals.size())),
              c.intervals)
        << c.renderMs << " ms a frame";
    EXPECT_EQ(pacer.Stats().renderTime, static_cast<int32_t>(c.renderMs)) << c.renderMs;
  }
}

TEST(FramePacer, InactiveWindowRunsAtOneHundredOneAndGetsItsIntervalBack) {
  FakeTimerAxis axis;
  CFramePacer pacer;
  CostlyFrame frame(axis, 40);
  IntervalsAfterAverages(pacer, axis, frame, 2);  // 33 -> 36 -> 39
  ASSERT_EQ(pacer.Stats().interval, 39);
  pacer.Tick(axis, false, frame);
  EXPECT_EQ(pacer.Stats().interval, 101);
  // No adaptation while inactive, however cheap the frames are.
  frame.SetCost(1);
  for (int i = 0; i < 40 * 101; ++i) {
    pacer.Tick(axis, false, frame);
    axis.Advance(1);
  }
  EXPECT_GT(frame.Drawn(), 32 + 16);
  EXPECT_EQ(pacer.Stats().interval, 101);
  pacer.Tick(axis, true, frame);
  EXPECT_EQ(pacer.Stats().interval, 39);
}

TEST(FramePacer, AStallIsCaughtUpBySkippedFramesAndOneDrawnFrame) {
  FakeTimerAxis axis;
  CFramePacer pacer;
  CostlyFrame frame(axis, 0);
  pacer.Tick(axis, true, frame);
  axis.Advance(500);
  pacer.Tick(axis, true, frame);  // the stall becomes lag
  ASSERT_EQ(frame.Drawn(), 0);
  pacer.Tick(axis, true, frame);
  EXPECT_EQ(frame.Drawn(), 1);
  EXPECT_EQ(pacer.Stats().frameCount, 15);  // 14 skipped and the drawn one
  EXPECT_EQ(pacer.Stats().lag, 500 - 15 * 33);
}

TEST(FramePacer, WholeRunCountersFollowTheAxis) {
  FakeTimerAxis axis;
  axis.Set(1000);
  CFramePacer pacer;
  CostlyFrame frame(axis, 0);
  uint32_t lastFrameAt = 0;
  while (frame.Drawn() < 120) {
    const int before = frame.Drawn();
    const uint32_t now = axis.GetTime();
    pacer.Tick(axis, true, frame);
    if (frame.Drawn() != before) lastFrameAt = now;
    axis.Advance(1);
  }
  const FrameStats& stats = pacer.Stats();
  const int32_t sinceStart = static_cast<int32_t>(lastFrameAt - 1000);
  EXPECT_EQ(stats.frameCount, 120);
  EXPECT_EQ(stats.runTime, sinceStart / 1000);
  EXPECT_EQ(stats.wholeFps, 120 * 1000 / sinceStart);
  EXPECT_EQ(stats.interval, 25);  // free frames: the floor
  EXPECT_GT(stats.fps, 35.0f);
  EXPECT_LT(stats.fps, 41.0f);
}

// Past 2^32 ms (49.7 days) of running the 32-bit axis clock has wrapped; the run time and the
// whole-run rate still count from the first tick. One pass an hour keeps the test short: each
// pass skips the hour's frames and draws one.
TEST(FramePacer, RunTimeAndWholeRunRateHoldPastTheClockWrapping) {
  constexpr uint32_t kHour = 3600u * 1000u;
  constexpr int kHours = 1200;  // 50 days
  FakeTimerAxis axis;
  axis.Set(7000);
  CFramePacer pacer;
  CostlyFrame frame(axis, 0);
  for (int hour = 0; hour <= kHours; ++hour) {
    pacer.Tick(axis, true, frame);
    if (hour < kHours) axis.Advance(kHour);
  }
  ASSERT_EQ(frame.Drawn(), kHours - 1);
  const int64_t sinceStart = int64_t{kHours} * kHour;
  ASSERT_GT(sinceStart, int64_t{UINT32_MAX});
  const FrameStats& stats = pacer.Stats();
  EXPECT_EQ(stats.runTime, 4320000);  // 50 days in seconds
  EXPECT_EQ(stats.wholeFps, static_cast<int32_t>(int64_t{stats.frameCount} * 1000 / sinceStart));
  EXPECT_EQ(stats.wholeFps, 39);  // 16 hours at 33 ms, the rest at the 25 ms floor
}

TEST(FrameRateMeter, MeasuresOnlyOnceAFullSecondHasPassed) {
  CFrameRateMeter meter;
  EXPECT_EQ(meter.Measure(100), 0.0f);
  for (uint32_t t = 110; t <= 1099; t += 10) EXPECT_EQ(meter.Measure(t), 0.0f) << t;
  // 101 calls over 1000 ms: measured at the first call more than 999 ms after the mark.
  EXPECT_FLOAT_EQ(meter.Measure(1100), 101.0f * 1000.0f / 1000.0f);
  // The next measure again waits a full second from the new mark.
  EXPECT_FLOAT_EQ(meter.Measure(1500), 101.0f);
  EXPECT_FLOAT_EQ(meter.Measure(2100), 2.0f * 1000.0f / 1000.0f);
}

}  // namespace
