/*
 * Each accessor returns a reference to one shared object, so all callers see the same state; the
 * lock and the trace are constructed on first call.
 */
#include "shell/ShellState.h"

namespace {
volatile LONG g_Running = 1;
volatile LONG g_InputActive = 0;

struct FrameLockHolder {
  CRITICAL_SECTION section;
  FrameLockHolder() { InitializeCriticalSection(&section); }
  ~FrameLockHolder() { DeleteCriticalSection(&section); }
};
}  // namespace

volatile LONG& RunningFlag() { return g_Running; }
volatile LONG& InputActiveFlag() { return g_InputActive; }

CRITICAL_SECTION& FrameLock() {
  static FrameLockHolder lock;
  return lock.section;
}

ITraceHelper& LaunchTrace() {
  static ITraceHelper trace;
  return trace;
}
