#include "modules/tickline/CpuClock.h"

#include <windows.h>
#include <x86intrin.h>

#include <cstdint>

namespace {

// Span of the performance counter the processor clock is counted over: long enough that the
// stamps at its ends (each well below a microsecond) err by less than 0.2 %.
constexpr int64_t kSpanMicroseconds = 500;
// Readings of the performance counter tried per stamp; the tightest one is kept.
constexpr int kStampTries = 4;

// A performance-counter reading and the time-stamp counter at the same moment.
struct Stamp {
  int64_t counter = 0;
  uint64_t tsc = 0;
};

// The counter read between two time-stamp readings whose middle stands for its moment; read
// again a few times, keeping the closest pair, so that a thread switch between them does not
// count.
Stamp TakeStamp() {
  Stamp best;
  uint64_t bestSpread = UINT64_MAX;
  for (int i = 0; i < kStampTries; ++i) {
    LARGE_INTEGER counter;
    const uint64_t before = __rdtsc();
    QueryPerformanceCounter(&counter);
    const uint64_t spread = __rdtsc() - before;
    if (spread < bestSpread) {
      bestSpread = spread;
      best = Stamp{counter.QuadPart, before + spread / 2};
    }
  }
  return best;
}

// Time-stamp counter ticks during a short span of the performance counter, scaled to a second.
uint64_t MeasureCpuFrequency() {
  LARGE_INTEGER counterFrequency;
  if (!QueryPerformanceFrequency(&counterFrequency) || counterFrequency.QuadPart <= 0) return 0;
  const int64_t span = counterFrequency.QuadPart * kSpanMicroseconds / 1000000;
  const Stamp start = TakeStamp();
  LARGE_INTEGER now;
  do {
    QueryPerformanceCounter(&now);
  } while (now.QuadPart - start.counter < span);
  const Stamp end = TakeStamp();
  const uint64_t counterTicks = end.counter - start.counter;
  return static_cast<uint64_t>(static_cast<double>(end.tsc - start.tsc) *
                               counterFrequency.QuadPart / counterTicks);
}

}  // namespace

void CpuClock::Recalibrate() { m_Frequency = MeasureCpuFrequency(); }

uint64_t CpuClock::GetCpuFrequency() {
  if (m_Frequency == 0) Recalibrate();
  return m_Frequency;
}

CpuClock& TheCpuClock() {
  static CpuClock clock;
  return clock;
}
