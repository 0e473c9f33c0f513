// game_driver: starts ZunoOrviaGame.exe from a game folder as a player would (not debugged) and
// takes it through one run, for the shell scripts that test the shipped folder.
//   game_driver run <folder>          waits for the first frame, closes the game as a player
//                                     would and expects exit code 0
//   game_driver crash <folder> <rva>  waits for the first frame, then makes the game fault
//                                     inside its own code: a thread of the game started at the
//                                     program's function at <rva> (hex) with the argument 0x10,
//                                     which that function reads through; expects the crash
//                                     report (Mishap.dmp, the reporter) and exit code c0000005
// Prints what it sees; exit code 0 when every expectation held, 1 otherwise, 2 for usage.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/diag/Reporter.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/Dialogs.h"
#include "tests/support/GameFolder.h"

namespace {

constexpr DWORD kStartMs = 60000;
constexpr DWORD kEndMs = 30000;
constexpr DWORD kCrashCode = 0xC0000005;

int Fail(const char* what) {
  std::printf("game_driver: FAIL: %s\n", what);
  return 1;
}

// Whether the process shows the independent chat window.
bool ShowsChatWindow(DWORD processId) {
  for (HWND window : testsupport::TopLevelWindows(processId))
    if (IsWindowVisible(window) && testsupport::WindowClass(window) == "IndepentChat") return true;
  return false;
}

// A game process started from folder, ended at the latest when this object ends.
class PlayerGame {
 public:
  explicit PlayerGame(const std::string& folder) : m_Folder(folder) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + folder + "\\ZunoOrviaGame.exe\" " + e2e::AccessCodeArgs();
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &m_Process))
      m_Process = {};
  }
  ~PlayerGame() {
    if (m_Process.hProcess == nullptr) return;
    if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(m_Process.hProcess, 1);
    CloseHandle(m_Process.hThread);
    CloseHandle(m_Process.hProcess);
  }
  PlayerGame(const PlayerGame&) = delete;
  PlayerGame& operator=(const PlayerGame&) = delete;

  bool Started() const { return m_Process.hProcess != nullptr; }
  HANDLE Process() const { return m_Process.hProcess; }

  // The first frame is drawn: start-up is traced to its end and the chat client has opened
  // the independent chat window, which it does at its first frame. Null on time-out.
  HWND WaitForFirstFrame() const {
    HWND window = testsupport::WaitForMainWindow(m_Process.dwProcessId, kStartMs);
    if (window == nullptr) return nullptr;
    for (DWORD waited = 0; waited < kStartMs; waited += 100, Sleep(100)) {
      const bool started = testsupport::ReadAll(m_Folder + "\\Log\\trace.txt")
                               .find("finish zunoaccount client Create") != std::string::npos;
      if (started && ShowsChatWindow(m_Process.dwProcessId)) return window;
    }
    return nullptr;
  }
  // The exit code once the process ended within timeoutMs; STILL_ACTIVE otherwise.
  DWORD WaitForExit(DWORD timeoutMs) const {
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(m_Process.hProcess, timeoutMs) == WAIT_OBJECT_0)
      GetExitCodeProcess(m_Process.hProcess, &code);
    return code;
  }
  // Where the program's image lies in the process; null when the module list is unreadable.
  BYTE* ImageBase() const {
    HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, m_Process.dwProcessId);
    if (modules == INVALID_HANDLE_VALUE) return nullptr;
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    BYTE* base = nullptr;
    for (BOOL more = Module32First(modules, &entry); more && base == nullptr;
         more = Module32Next(modules, &entry))
      if (_stricmp(entry.szModule, "ZunoOrviaGame.exe") == 0) base = entry.modBaseAddr;
    CloseHandle(modules);
    return base;
  }

 private:
  std::string m_Folder;
  PROCESS_INFORMATION m_Process{};
};

int Run(const std::string& folder) {
  PlayerGame game(folder);
  if (!game.Started()) return Fail("the game did not start");
  HWND window = game.WaitForFirstFrame();
  if (window == nullptr) return Fail("no first frame (start-up trace and chat window)");
  std::printf("game_driver: first frame drawn\n");
  PostMessageA(window, WM_CLOSE, 0, 0);
  const DWORD code = game.WaitForExit(kEndMs);
  std::printf("game_driver: exit code %lx\n", static_cast<unsigned long>(code));
  return code == 0 ? 0 : Fail("the game did not end with exit code 0");
}

int Crash(const std::string& folder, DWORD rva) {
  PlayerGame game(folder);
  if (!game.Started()) return Fail("the game did not start");
  if (game.WaitForFirstFrame() == nullptr) return Fail("no first frame");
  BYTE* base = game.ImageBase();
  if (base == nullptr) return Fail("the program's image was not found in the game");
  const auto start = reinterpret_cast<LPTHREAD_START_ROUTINE>(base + rva);
  DWORD threadId = 0;
  HANDLE thread = CreateRemoteThread(game.Process(), nullptr, 0, start,
                                     reinterpret_cast<void*>(0x10), 0, &threadId);
  if (thread == nullptr) return Fail("no thread could be started in the game");
  CloseHandle(thread);
  std::printf("game_driver: thread %lu started at %p\n", static_cast<unsigned long>(threadId),
              reinterpret_cast<void*>(start));
  const DWORD code = game.WaitForExit(kEndMs);
  std::printf("game_driver: exit code %lx\n", static_cast<unsigned long>(code));
  if (code != kCrashCode) return Fail("the game did not end with the access violation");
  crashtest::Reporter reporter(20000);
  if (!reporter.Started()) return Fail("the crash reporter did not start");
  if (!reporter.Close().ended) return Fail("the crash reporter did not end when closed");
  if (testsupport::ReadAll(folder + "\\Mishap.dmp").size() < 32) return Fail("no Mishap.dmp");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "run") == 0) return Run(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "crash") == 0)
    return Crash(argv[2], static_cast<DWORD>(std::strtoul(argv[3], nullptr, 16)));
  std::fprintf(stderr, "usage: game_driver run <folder> | game_driver crash <folder> <rva>\n");
  return 2;
}
