#include "shell/ShellState.h"

namespace {
HINSTANCE g_Instance = nullptr;
HWND g_MainWindow = nullptr;
volatile LONG g_Running = 1;

struct FrameLockHolder {
  CRITICAL_SECTION section;
  FrameLockHolder() { InitializeCriticalSection(&section); }
  ~FrameLockHolder() { DeleteCriticalSection(&section); }
};
}  // namespace

HINSTANCE ShellInstance() { return g_Instance; }
HWND ShellMainWindow() { return g_MainWindow; }
volatile LONG& RunningFlag() { return g_Running; }

CRITICAL_SECTION& FrameLock() {
  static FrameLockHolder lock;
  return lock.section;
}

ITraceHelper& LaunchTrace() {
  static ITraceHelper trace;
  return trace;
}

void SetShellInstance(HINSTANCE instance) { g_Instance = instance; }
void SetShellMainWindow(HWND window) { g_MainWindow = window; }
