// The timer tuner: one check per start against the tick count, a recalibration when the axis
// ran slow, and its trace lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TimerAxisTunner.h"
#include "diag/TraceHelper.h"
#include "sdk/ITimerAxis.h"
#include "sdk/ITimerAxisAux.h"
#include "tests/app/FakeTimerAxis.h"
#include "tools/dataload/RecordingLogbook.h"

namespace {

class CountingAux final : public ITimerAxisAux {
 public:
  void Recalibrate() override { ++recalibrations; }
  uint64_t GetCpuFrequency() override { return 0; }
  int recalibrations = 0;
};

// Time stands still unless a test sets now, so elapsed times are exact and no test has to wait.
class TestTunerHost final : public ITunerHost {
 public:
  TestTunerHost() { trace.Attach(&log); }
  uint32_t TickCount() override { return now; }
  ITimerAxis* TimerAxis() override { return &axis; }
  ITimerAxisAux* AuxClock() override { return &aux; }
  ITraceHelper* Trace() override { return &trace; }

  uint32_t now = 0;
  FakeTimerAxis axis;
  CountingAux aux;
  // Declared before trace, which holds its address through Attach, so the log is destroyed after
  // the trace helper.
  CRecordingLogbook log;
  ITraceHelper trace;
};

TEST(TimerAxisTunner, StartSetsTimerZeroAndTheCheckKillsIt) {
  TestTunerHost host;
  CTimerAxisTunner tuner(host);
  host.now = 1000;
  tuner.Start();
  host.now = 4000;
  tuner.OnTimer(0);
  // Exactly one Set from Start and one Kill from OnTimer; the assertion stops the test before the
  // indexing below could run past the end.
  ASSERT_EQ(host.axis.calls.size(), 2u);
  EXPECT_EQ(host.axis.calls[0].operation, "Set");
  EXPECT_EQ(host.axis.calls[0].id, 0u);
  EXPECT_EQ(host.axis.calls[0].sink, &tuner);
  EXPECT_EQ(host.axis.calls[0].interval, 3000u);
  EXPECT_EQ(host.axis.calls[0].name, "CTimerAxisTunner::Start");
  EXPECT_EQ(host.axis.calls[1].operation, "Kill");
  EXPECT_EQ(host.axis.calls[1].id, 0u);
  EXPECT_EQ(host.axis.calls[1].sink, &tuner);
}

TEST(TimerAxisTunner, RecalibratesOnlyWhenMoreThan3299MsPassed) {
  struct Case {
    uint32_t start, elapsed;
    int recalibrations;
    std::vector<std::string> lines;
  };
  // 3299 and 3300 sit on either side of the threshold. In the wrapped case 0xFFFFF000 + 0x2000
  // gives 0x1000, so now is below the start: the unsigned difference 8192 is still traced, but
  // nothing is recalibrated despite being over 3299.
  const Case cases[] = {
      {10000, 3400, 1, {"dwNow - m_dwStart = 3400", "奥术射击"}},
      {10000, 3100, 0, {"dwNow - m_dwStart = 3100"}},
      {20000, 3300, 1, {"dwNow - m_dwStart = 3300", "奥术射击"}},
      {20000, 3299, 0, {"dwNow - m_dwStart = 3299"}},
      // The tick count wrapped between start and check: no verdict.
      {0xFFFFF000u, 0x2000, 0, {"dwNow - m_dwStart = 8192"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    // A fresh host for each case keeps counts and lines from carrying over.
    TestTunerHost host;
    CTimerAxisTunner tuner(host);
    host.now = c.start;
    tuner.Start();
    host.now = c.start + c.elapsed;
    tuner.OnTimer(0);
    EXPECT_EQ(host.aux.recalibrations, c.recalibrations);
    // Comparing the whole list also proves that Start writes no line of its own.
    EXPECT_EQ(host.log.Lines(), c.lines);
  }
}

TEST(TimerAxisTunner, EachStartMakesItsOwnCheck) {
  TestTunerHost host;
  CTimerAxisTunner tuner(host);
  host.now = 100;
  tuner.Start();
  host.now = 3600;
  tuner.OnTimer(0);
  host.now = 50000;
  tuner.Start();
  host.now = 53050;
  tuner.OnTimer(0);
  // The first check sees 3600 - 100 = 3500 and recalibrates, the second 53050 - 50000 = 3050 and
  // does not. Measured from the first start, the second would have been 52950.
  EXPECT_EQ(host.aux.recalibrations, 1);
  EXPECT_EQ(host.log.Lines(), (std::vector<std::string>{"dwNow - m_dwStart = 3500", "奥术射击",
                                                        "dwNow - m_dwStart = 3050"}));
}

}  // namespace
