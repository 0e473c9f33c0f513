// The switch with which the game turns the presentation of frames to the window off and on
// (registry operation EnablePresentation). The software cursor reads it on the main thread and
// on the cursor thread.
#pragma once

#include <cstdint>

namespace presentation {

// 0 stops presenting frames and moving the cursor between frames; nonzero resumes. Initially 1.
void SetFlag(int32_t value);
int32_t Flag();
// Back to the initial 1 (the cursor's Reset).
void Reset();

}  // namespace presentation
