// Hands the crash report handler to the crash-dump module (when Wreck.dll is present) for the
// duration of the run.
#pragma once

struct CrashContextSources;

// Called by WinMain before the four-copies check: makes the process's one handler, reading the
// game's context from sources.
void AttachCrashHandler(const CrashContextSources& sources);
// Called by WinMain after the run.
void DetachCrashHandler();
