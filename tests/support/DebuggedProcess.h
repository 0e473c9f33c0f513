// Test support: starts a program as its debugger so that a test sees everything the program
// writes with OutputDebugStringA, and waits for its exit code. The debug loop runs on a worker
// thread of its own (Win32 ties a debuggee to the thread that created it), so the test's thread
// stays free to drive the program's windows meanwhile.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class DebuggedProcess {
 public:
  DebuggedProcess() = default;
  ~DebuggedProcess();
  DebuggedProcess(const DebuggedProcess&) = delete;
  DebuggedProcess& operator=(const DebuggedProcess&) = delete;

  // Starts exe (full path) with the given argument text in workDir; false when it cannot start.
  bool Start(const std::string& exe, const std::string& args, const std::string& workDir);
  // Waits up to timeoutMs for the process to end; true when it ended.
  bool WaitForExit(DWORD timeoutMs);
  // Ends a process still running (test clean-up) and waits for the debug loop to finish.
  void Kill();

  DWORD ProcessId() const { return m_ProcessId; }
  bool Exited() const;
  DWORD ExitCode() const;
  // Every debug string so far, in order, as the program wrote it (one entry per call).
  std::vector<std::string> DebugStrings() const;
  // All debug strings joined.
  std::string DebugText() const;

 private:
  void DebugLoop(std::string commandLine, std::string workDir);
  void OnDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info);

  std::thread m_Loop;
  HANDLE m_Started = nullptr;   // set by the loop once CreateProcess returned
  HANDLE m_Finished = nullptr;  // set by the loop when the debuggee exited or start failed
  HANDLE m_Process = nullptr;
  DWORD m_ProcessId = 0;
  bool m_StartOk = false;
  mutable std::mutex m_Lock;
  std::vector<std::string> m_Strings;
  bool m_Exited = false;
  DWORD m_ExitCode = 0;
};

}  // namespace testsupport
