// Crash test support: the crash reporter process the crash handler started (found by its file
// name, Mishap.dll), its report box read out, and the reporter closed as a player would.
#pragma once

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>

#include "tests/support/Dialogs.h"

namespace crashtest {

// The id of a running process whose executable is Mishap.dll; 0 when none appears in time.
inline DWORD WaitForReporter(DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32First(snapshot, &entry); more && found == 0;
         more = Process32Next(snapshot, &entry)) {
      const char* slash = std::strrchr(entry.szExeFile, '\\');
      if (_stricmp(slash != nullptr ? slash + 1 : entry.szExeFile, "Mishap.dll") == 0)
        found = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    if (found != 0) return found;
    Sleep(100);
  }
  return 0;
}

// The reporter's report box as read, and whether the reporter ended once it was closed.
struct ReporterBox {
  testsupport::MessageBoxView box;
  bool ended = false;
};

// The reporter process of one crash; a reporter still running at the end is terminated.
class Reporter {
 public:
  explicit Reporter(DWORD timeoutMs) {
    const DWORD id = WaitForReporter(timeoutMs);
    if (id != 0) m_Process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
    if (m_Process != nullptr) m_Id = id;
  }
  ~Reporter() {
    if (m_Process == nullptr) return;
    if (WaitForSingleObject(m_Process, 0) == WAIT_TIMEOUT) TerminateProcess(m_Process, 1);
    CloseHandle(m_Process);
  }
  Reporter(const Reporter&) = delete;
  Reporter& operator=(const Reporter&) = delete;

  bool Started() const { return m_Id != 0; }
  // Reads the report box, presses OK and waits for the reporter to end. Under Wine the box of a
  // reporter started by a console program can take about ten seconds to appear.
  ReporterBox Close() {
    ReporterBox result;
    result.box = testsupport::WaitForMessageBox(m_Id, 40000);
    if (result.box.window != nullptr) testsupport::PressButton(result.box.window);
    result.ended = WaitForSingleObject(m_Process, 20000) == WAIT_OBJECT_0;
    return result;
  }

 private:
  DWORD m_Id = 0;
  HANDLE m_Process = nullptr;
};

}  // namespace crashtest
