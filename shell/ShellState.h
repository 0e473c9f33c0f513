// Process-wide state of the shell, shared with the frame tick and the cursor thread.
#pragma once

#include <windows.h>

#include "diag/TraceHelper.h"

// 1 while the game runs; cleared under the frame lock at shutdown.
volatile LONG& RunningFlag();
// Whether the game accepts input (its window is active and not minimized); initially 0. Kept by
// the window procedure; read by the frame tick (frame interval) and the cursor thread.
volatile LONG& InputActiveFlag();
// Held by the frame tick and the cursor thread while they draw and present.
CRITICAL_SECTION& FrameLock();
// The program's own trace log, opened by RunGame and closed last.
ITraceHelper& LaunchTrace();
