// The time of one processor-clock measurement of Tickline.dll (its Recalibrate, which the first
// GetCpuFrequency of a start runs too), over many calls: shortest, median, 99th percentile and
// longest.
// Usage: bench_cpu_clock GAME_FOLDER [calls]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/ITimerAxisAux.h"

namespace {

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // Multiplying as double first keeps the fraction: 25000 ticks at 10000000 per second give 2.5
  // ms.
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / frequency.QuadPart;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_cpu_clock GAME_FOLDER [calls]\n");
    return 2;
  }
  // At least one call, even for 0 or text that is no number, as the figures below need a non-empty
  // list.
  const int calls = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  const std::string path = std::string(argv[1]) + "\\Tickline.dll";
  HMODULE module = LoadLibraryA(path.c_str());
  // A missing DLL or export leaves create null, and clock with it, so the one check below covers
  // every failure.
  auto create = module != nullptr ? reinterpret_cast<CreateTicklineAuxFn>(reinterpret_cast<void*>(
                                        GetProcAddress(module, "CreateTicklineAux")))
                                  : nullptr;
  ITimerAxisAux* clock = create != nullptr ? create(1) : nullptr;
  if (clock == nullptr) {
    std::fprintf(stderr, "no auxiliary clock in %s\n", path.c_str());
    return 1;
  }
  std::vector<double> times;
  // Starting at the opposite extremes lets the first reading set both.
  uint64_t lowest = UINT64_MAX, highest = 0;
  for (int i = 0; i < calls; ++i) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    clock->Recalibrate();
    // Read inside the timed span, so each time covers the recalibration and this call.
    const uint64_t frequency = clock->GetCpuFrequency();
    QueryPerformanceCounter(&end);
    times.push_back(Milliseconds(start, end));
    lowest = std::min(lowest, frequency);
    highest = std::max(highest, frequency);
  }
  std::sort(times.begin(), times.end());
  // Indexes into the sorted times: 200 calls take 100 for the median and 198 for the 99th
  // percentile. The division rounds down, so even one call stays in range, at index 0.
  std::printf("calls %d: measurement ms shortest %.3f, median %.3f, 99th percentile %.3f, "
              "longest %.3f\n",
              calls, times.front(), times[times.size() / 2], times[times.size() * 99 / 100],
              times.back());
  std::printf("frequency MHz lowest %.3f, highest %.3f\n", lowest / 1e6, highest / 1e6);
  FreeLibrary(module);
  return 0;
}
