/*
 * Start hands the launch to a worker thread and blocks until CreateProcess has answered; that same
 * thread then takes debug events until the process exits. The process handle and id are written
 * before m_Started is set, so the caller can read them once Start returns. The strings, the exit
 * flag and the exit code change while the caller runs, so they pass between the threads under
 * m_Lock. Kill joins the worker before the event handles are closed, because the worker still
 * signals them.
 */
#include "tests/support/DebuggedProcess.h"

#include <vector>

namespace testsupport {

DebuggedProcess::~DebuggedProcess() {
  Kill();
  if (m_Started != nullptr) CloseHandle(m_Started);
  if (m_Finished != nullptr) CloseHandle(m_Finished);
}

bool DebuggedProcess::Start(const std::string& exe, const std::string& args,
                            const std::string& workDir) {
  m_Started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  m_Finished = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::string commandLine = "\"" + exe + "\"";
  if (!args.empty()) commandLine += " " + args;
  m_Loop = std::thread(&DebuggedProcess::DebugLoop, this, commandLine, workDir);
  WaitForSingleObject(m_Started, INFINITE);
  return m_StartOk;
}

void DebuggedProcess::DebugLoop(std::string commandLine, std::string workDir) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // CreateProcessA takes a non-const command line, so it gets a terminated copy of its own.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  m_StartOk = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE,
                            DEBUG_ONLY_THIS_PROCESS, nullptr,
                            workDir.empty() ? nullptr : workDir.c_str(), &startup, &info) != 0;
  // Both events are set on failure: Start stops waiting, and a later WaitForExit returns false at
  // once because m_Exited stays false.
  if (!m_StartOk) {
    SetEvent(m_Started);
    SetEvent(m_Finished);
    return;
  }
  m_Process = info.hProcess;
  m_ProcessId = info.dwProcessId;
  CloseHandle(info.hThread);
  SetEvent(m_Started);

  for (;;) {
    DEBUG_EVENT event{};
    if (!WaitForDebugEvent(&event, 500)) continue;
    DWORD status = DBG_CONTINUE;
    switch (event.dwDebugEventCode) {
      case OUTPUT_DEBUG_STRING_EVENT:
        OnDebugString(m_Process, event.u.DebugString);
        break;
      case CREATE_PROCESS_DEBUG_EVENT:
        // The debugger owns the file handle that comes with this event and with each DLL load;
        // unclosed, they would pile up here and keep the files open.
        if (event.u.CreateProcessInfo.hFile) CloseHandle(event.u.CreateProcessInfo.hFile);
        break;
      case LOAD_DLL_DEBUG_EVENT:
        if (event.u.LoadDll.hFile) CloseHandle(event.u.LoadDll.hFile);
        break;
      case EXCEPTION_DEBUG_EVENT:
        // The loader's initial breakpoint is ours to swallow; everything else is the program's.
        if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
          status = DBG_EXCEPTION_NOT_HANDLED;
        break;
      default:
        break;
    }
    if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) {
      // Recorded before m_Finished is set, so a WaitForExit woken by that event finds the exit
      // flag and code in place.
      std::lock_guard<std::mutex> guard(m_Lock);
      m_Exited = true;
      m_ExitCode = event.u.ExitProcess.dwExitCode;
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
    if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) break;
  }
  SetEvent(m_Finished);
}

void DebuggedProcess::OnDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info) {
  if (info.fUnicode || info.nDebugStringLength == 0) return;
  std::string text(info.nDebugStringLength, '\0');
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, info.lpDebugStringData, &text[0], text.size(), &read)) return;
  // The reported length can count the terminator: a five-letter string sent as 6 bytes is cut back
  // to 5 at the NUL.
  text.resize(read);
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  std::lock_guard<std::mutex> guard(m_Lock);
  m_Strings.push_back(text);
}

bool DebuggedProcess::WaitForExit(DWORD timeoutMs) {
  if (m_Finished == nullptr) return false;
  return WaitForSingleObject(m_Finished, timeoutMs) == WAIT_OBJECT_0 && Exited();
}

void DebuggedProcess::Kill() {
  // False before a Start and after an earlier Kill, so the destructor may call this again.
  if (!m_Loop.joinable()) return;
  // Ending the process produces the exit event that the loop waits for; without it the join would
  // last as long as the program runs.
  if (!Exited() && m_Process != nullptr) TerminateProcess(m_Process, 0xDEAD);
  m_Loop.join();
  if (m_Process != nullptr) {
    CloseHandle(m_Process);
    m_Process = nullptr;
  }
}

bool DebuggedProcess::Exited() const {
  std::lock_guard<std::mutex> guard(m_Lock);
  return m_Exited;
}

DWORD DebuggedProcess::ExitCode() const {
  std::lock_guard<std::mutex> guard(m_Lock);
  return m_ExitCode;
}

std::vector<std::string> DebuggedProcess::DebugStrings() const {
  std::lock_guard<std::mutex> guard(m_Lock);
  return m_Strings;
}

std::string DebuggedProcess::DebugText() const {
  std::string all;
  // DebugStrings takes the lock and returns a copy; locking here as well would deadlock, as
  // std::mutex is not recursive.
  for (const std::string& s : DebugStrings()) all += s;
  return all;
}

}  // namespace testsupport
