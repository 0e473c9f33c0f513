// Process-wide state of the shell, shared with the frame tick and the cursor thread.
#pragma once

#include <windows.h>

#include "diag/TraceHelper.h"

// Instance handle kept for later resource loads.
HINSTANCE ShellInstance();
// The main window, once created.
HWND ShellMainWindow();
// 1 while the game runs; cleared under the frame lock at shutdown.
volatile LONG& RunningFlag();
// Held by the frame tick and the cursor thread while they draw and present.
CRITICAL_SECTION& FrameLock();
// The program's own trace log, opened by RunGame and closed last.
ITraceHelper& LaunchTrace();

void SetShellInstance(HINSTANCE instance);
void SetShellMainWindow(HWND window);
