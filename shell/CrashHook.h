// Hands the crash report handler to the crash-dump module (when Wreck.dll is present) for the
// duration of the run.
#pragma once

// Called by WinMain before the four-copies check.
void AttachCrashHandler();
// Called by WinMain after the run.
void DetachCrashHandler();
