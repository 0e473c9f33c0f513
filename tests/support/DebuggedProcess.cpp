#include "tests/support/DebuggedProcess.h"

#include <vector>

namespace testsupport {

DebuggedProcess::~DebuggedProcess() {
  Kill();
  if (started_ != nullptr) CloseHandle(started_);
  if (finished_ != nullptr) CloseHandle(finished_);
}

bool DebuggedProcess::Start(const std::string& exe, const std::string& args,
                            const std::string& workDir) {
  started_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  finished_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::string commandLine = "\"" + exe + "\"";
  if (!args.empty()) commandLine += " " + args;
  loop_ = std::thread(&DebuggedProcess::DebugLoop, this, commandLine, workDir);
  WaitForSingleObject(started_, INFINITE);
  return startOk_;
}

void DebuggedProcess::DebugLoop(std::string commandLine, std::string workDir) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  startOk_ = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE,
                            DEBUG_ONLY_THIS_PROCESS, nullptr,
                            workDir.empty() ? nullptr : workDir.c_str(), &startup, &info) != 0;
  if (!startOk_) {
    SetEvent(started_);
    SetEvent(finished_);
    return;
  }
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
  CloseHandle(info.hThread);
  SetEvent(started_);

  for (;;) {
    DEBUG_EVENT event{};
    if (!WaitForDebugEvent(&event, 500)) continue;
    DWORD status = DBG_CONTINUE;
    switch (event.dwDebugEventCode) {
      case OUTPUT_DEBUG_STRING_EVENT:
        OnDebugString(process_, event.u.DebugString);
        break;
      case CREATE_PROCESS_DEBUG_EVENT:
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
      std::lock_guard<std::mutex> guard(lock_);
      exited_ = true;
      exitCode_ = event.u.ExitProcess.dwExitCode;
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
    if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) break;
  }
  SetEvent(finished_);
}

void DebuggedProcess::OnDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info) {
  if (info.fUnicode || info.nDebugStringLength == 0) return;
  std::string text(info.nDebugStringLength, '\0');
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, info.lpDebugStringData, &text[0], text.size(), &read)) return;
  text.resize(read);
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  std::lock_guard<std::mutex> guard(lock_);
  strings_.push_back(text);
}

bool DebuggedProcess::WaitForExit(DWORD timeoutMs) {
  if (finished_ == nullptr) return false;
  return WaitForSingleObject(finished_, timeoutMs) == WAIT_OBJECT_0 && Exited();
}

void DebuggedProcess::Kill() {
  if (!loop_.joinable()) return;
  if (!Exited() && process_ != nullptr) TerminateProcess(process_, 0xDEAD);
  loop_.join();
  if (process_ != nullptr) {
    CloseHandle(process_);
    process_ = nullptr;
  }
}

bool DebuggedProcess::Exited() const {
  std::lock_guard<std::mutex> guard(lock_);
  return exited_;
}

DWORD DebuggedProcess::ExitCode() const {
  std::lock_guard<std::mutex> guard(lock_);
  return exitCode_;
}

std::vector<std::string> DebuggedProcess::DebugStrings() const {
  std::lock_guard<std::mutex> guard(lock_);
  return strings_;
}

std::string DebuggedProcess::DebugText() const {
  std::string all;
  for (const std::string& s : DebugStrings()) all += s;
  return all;
}

}  // namespace testsupport
