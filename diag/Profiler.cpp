/*
 * Holds the profiler's shared state: the root node, the frame count, the time of the last reset
 * and a replaceable clock. The state is built on the first call of State(), so code that runs
 * during static initialisation can use it too. Nodes take their ticks from ProfileCounter and
 * divide by ProfileCounterFrequency.
 */
#include "diag/Profiler.h"

#include <windows.h>

#include "diag/ProfileNode.h"

namespace {

constexpr float kFrequencyUnknown = -1.0f;

int64_t PerformanceCounter() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

int64_t PerformanceFrequency() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart;
}

struct ProfilerState {
  ProfilerState() : root("_ROOT_", nullptr) { root.Reset(); }

  ProfileClock clock{PerformanceCounter, PerformanceFrequency};
  float frequency = kFrequencyUnknown;
  CProfileNode root;
  int32_t frameCounter = 0;
  int64_t resetTime = 0;
};

ProfilerState& State() {
  static ProfilerState state;
  return state;
}

}  // namespace

int64_t ProfileCounter() { return State().clock.counter(); }

float ProfileCounterFrequency() {
  ProfilerState& state = State();
  if (state.frequency == kFrequencyUnknown)
    state.frequency = static_cast<float>(state.clock.frequency());
  return state.frequency;
}

void SetProfileClock(const ProfileClock& clock) {
  // The frequency is read anew for the new clock; resetTime keeps the old clock's ticks until
  // ProfileReset runs.
  State().clock = clock;
  State().frequency = kFrequencyUnknown;
}

void ProfileReset() {
  ProfilerState& state = State();
  state.root.Reset();
  state.frameCounter = 0;
  state.resetTime = ProfileCounter();
}

int32_t ProfileIncrementFrame() { return ++State().frameCounter; }

int32_t ProfileFrameCount() { return State().frameCounter; }

float ProfileTimeSinceReset() {
  // Ticks are subtracted as 64-bit integers first, because a float's 24-bit precision would
  // swallow small differences between large counters.
  return static_cast<float>(ProfileCounter() - State().resetTime) / ProfileCounterFrequency();
}

CProfileNode* ProfileRoot() { return &State().root; }
