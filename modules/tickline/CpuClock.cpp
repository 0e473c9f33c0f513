#include "modules/tickline/CpuClock.h"

#include <windows.h>
#include <x86intrin.h>

namespace {

// Time-stamp counter ticks during a short span of the performance counter, scaled to a second.
uint64_t MeasureCpuFrequency() {
  constexpr uint64_t kSpanMs = 50;
  LARGE_INTEGER counterFrequency, start, now;
  if (!QueryPerformanceFrequency(&counterFrequency) || counterFrequency.QuadPart == 0) return 0;
  const uint64_t span = counterFrequency.QuadPart * kSpanMs / 1000;
  QueryPerformanceCounter(&start);
  const uint64_t tscStart = __rdtsc();
  do {
    QueryPerformanceCounter(&now);
  } while (static_cast<uint64_t>(now.QuadPart - start.QuadPart) < span);
  const uint64_t tscTicks = __rdtsc() - tscStart;
  const uint64_t counterTicks = now.QuadPart - start.QuadPart;
  return static_cast<uint64_t>(static_cast<double>(tscTicks) * counterFrequency.QuadPart /
                               counterTicks);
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
