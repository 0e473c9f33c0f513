// Tickline.dll: the timer axis on the performance counter and the auxiliary processor clock.
#include <windows.h>

#include <type_traits>

#include "modules/common/StandIn.h"
#include "modules/tickline/CpuClock.h"
#include "modules/tickline/TimerSchedule.h"
#include "sdk/ITimerAxis.h"

namespace {

// Timers fire only from inside CheckTimers; the class starts no thread of its own. SetTimer and
// CheckTimers both take the time from GetTime, so due moments and the current time share one
// origin, the construction of the object.
class CTimerAxis final : public ITimerAxis {
 public:
  CTimerAxis() {
    QueryPerformanceFrequency(&m_Frequency);
    QueryPerformanceCounter(&m_Start);
  }

  void CheckTimers() override { m_Schedule.Check(GetTime()); }
  int32_t SetTimer(uint32_t id, ITimerSink* sink, uint32_t intervalMs, const char* name) override {
    return m_Schedule.Set(id, sink, intervalMs, name, GetTime());
  }
  void KillTimer(uint32_t id, ITimerSink* sink) override { m_Schedule.Kill(id, sink); }
  uint32_t GetTime() override {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // At 10 MHz, 25,005,000 ticks are 2 whole seconds and 5,005,000 ticks over: 2000 + 500 = 2500
    // ms. The 32-bit result wraps after about 49.7 days, which the schedule's comparison allows
    // for.
    const uint64_t ticks = now.QuadPart - m_Start.QuadPart;
    const uint64_t perSecond = m_Frequency.QuadPart;
    // Whole seconds and the rest apart, so the product never overflows.
    return static_cast<uint32_t>(ticks / perSecond * 1000 + ticks % perSecond * 1000 / perSecond);
  }
  void Release() override {
    standin::Record("release Tickline");
    delete this;
  }

 private:
  LARGE_INTEGER m_Frequency;
  LARGE_INTEGER m_Start;
  TimerSchedule m_Schedule;
};

}  // namespace

extern "C" __declspec(dllexport) ITimerAxis* CreateTickline(int32_t version) {
  standin::Record("create Tickline %d", version);
  return version == 1 ? new CTimerAxis : nullptr;
}

// Hands out the shared static clock, which the caller does not own, unlike the axis from
// CreateTickline, which its Release deletes.
extern "C" __declspec(dllexport) ITimerAxisAux* CreateTicklineAux(int32_t version) {
  return version == 1 ? &TheCpuClock() : nullptr;
}

static_assert(std::is_same<decltype(&CreateTickline), CreateTicklineFn>::value, "export");
static_assert(std::is_same<decltype(&CreateTicklineAux), CreateTicklineAuxFn>::value, "export");
