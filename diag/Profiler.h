// The profiler: a tree of named code sections under the root "_ROOT_", timed on the
// performance counter, and its report file (diag/ProfileLog.h). Profiling is switched off in
// this program: the sample calls and the report request record nothing.
#pragma once

#include <cstdint>

class CProfileLog;
class CProfileNode;

// Called by the frame tick at the start and the end of a named section.
inline void ProfileStart(const char*) {}
inline void ProfileStop() {}
// Called by the window procedure for the report key.
inline void ProfileDumpRequest(CProfileLog*) {}

// Resets the whole tree, the frame counter and the time of the last reset.
void ProfileReset();
// Counts one frame; the new frame count.
int32_t ProfileIncrementFrame();
int32_t ProfileFrameCount();
// Seconds since the last reset.
float ProfileTimeSinceReset();
// The root node "_ROOT_" (owned by the profiler).
CProfileNode* ProfileRoot();

// The profiler's clock: the counter now, and its ticks per second (read once, on first use).
int64_t ProfileCounter();
float ProfileCounterFrequency();

// Where the profiler's clock reads its counter and frequency. The performance counter unless
// replaced; SetProfileClock also forgets the frequency read so far.
struct ProfileClock {
  int64_t (*counter)();
  int64_t (*frequency)();
};
void SetProfileClock(const ProfileClock& clock);
