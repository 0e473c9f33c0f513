// gamectl: controls and observes running copies of the game from outside.
//   gamectl close [--timeout SECONDS]
//       asks every running copy to close as a player would (WM_CLOSE to its main window, once
//       that window is up) and waits up to SECONDS (default 20) for each to end. Exit 0 when
//       every copy ended; 1 when one still runs, with what it shows (a message box's caption
//       and text, or no main window), or when none was running (on stderr); used by ./run.sh
//       and scripts/soak.sh.
//   gamectl stats
//       prints one line per running copy: process id, working set and private bytes in KB, GDI
//       and USER objects, kernel handles; used by scripts/soak.sh.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

const char kGameFile[] = "ZunoOrviaGame.exe";
const char kUsage[] =
    "usage: gamectl close [--timeout SECONDS]   close every running copy, wait for its end\n"
    "       gamectl stats                       one line of resource counts per copy\n";
constexpr DWORD kDefaultTimeoutSeconds = 20;
constexpr DWORD kMaxTimeoutSeconds = 3600;
constexpr DWORD kPollMs = 100;

std::set<DWORD> GameProcesses() {
  std::set<DWORD> ids;
  HANDLE list = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (list == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(list, &entry); more; more = Process32Next(list, &entry)) {
    const char* name = std::strrchr(entry.szExeFile, '\\');
    name = name != nullptr ? name + 1 : entry.szExeFile;
    if (_stricmp(name, kGameFile) == 0) ids.insert(entry.th32ProcessID);
  }
  CloseHandle(list);
  return ids;
}

int NoCopy() {
  std::fprintf(stderr, "gamectl: no running copy of %s\n", kGameFile);
  return 1;
}

std::string WindowText(HWND window) {
  char buffer[512];
  const int n = GetWindowTextA(window, buffer, sizeof buffer);
  return std::string(buffer, n > 0 ? n : 0);
}

bool IsDialog(HWND window) {
  char name[16];
  return GetClassNameA(window, name, sizeof name) > 0 && std::strcmp(name, "#32770") == 0;
}

// What a copy shows on the screen: its main window (visible, unowned, not a dialog; the chat
// window is owned by it) and the first message box it has open.
struct Windows {
  DWORD processId;
  HWND main = nullptr;
  HWND box = nullptr;
};

BOOL CALLBACK FindWindows(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<Windows*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != found->processId || !IsWindowVisible(window)) return TRUE;
  if (IsDialog(window)) {
    if (found->box == nullptr) found->box = window;
  } else if (found->main == nullptr && GetWindow(window, GW_OWNER) == nullptr) {
    found->main = window;
  }
  return TRUE;
}

Windows WindowsOf(DWORD processId) {
  Windows found{processId};
  EnumWindows(FindWindows, reinterpret_cast<LPARAM>(&found));
  return found;
}

BOOL CALLBACK FirstStaticText(HWND child, LPARAM param) {
  auto* text = reinterpret_cast<std::string*>(param);
  char name[16];
  if (GetClassNameA(child, name, sizeof name) > 0 && _stricmp(name, "Static") == 0) {
    *text = WindowText(child);
    if (!text->empty()) return FALSE;
  }
  return TRUE;
}

// Why a copy is still running, for the report.
std::string StillRunningBecause(DWORD processId, bool asked) {
  const Windows windows = WindowsOf(processId);
  if (windows.box != nullptr) {
    std::string text;
    EnumChildWindows(windows.box, FirstStaticText, reinterpret_cast<LPARAM>(&text));
    return "it shows a message box \"" + WindowText(windows.box) + "\": " + text;
  }
  if (!asked) return "its main window never appeared";
  return "it did not take the close";
}

// One copy being closed: asked once its main window is up, done when the process has ended.
struct Closing {
  HANDLE process = nullptr;
  bool asked = false;
};

// Asks every copy in closing whose main window is up and not yet asked; true when all ended.
bool AskAndCheck(std::map<DWORD, Closing>* closing) {
  bool allEnded = true;
  for (auto& entry : *closing) {
    Closing& copy = entry.second;
    if (WaitForSingleObject(copy.process, 0) == WAIT_OBJECT_0) continue;
    allEnded = false;
    if (copy.asked) continue;
    const Windows windows = WindowsOf(entry.first);
    if (windows.main != nullptr && windows.box == nullptr) {
      PostMessageA(windows.main, WM_CLOSE, 0, 0);
      copy.asked = true;
    }
  }
  return allEnded;
}

int Close(DWORD timeoutSeconds) {
  std::map<DWORD, Closing> closing;
  for (DWORD id : GameProcesses()) {
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id);
    if (process != nullptr) closing[id].process = process;
  }
  if (closing.empty()) return NoCopy();
  const DWORD start = GetTickCount();
  bool allEnded = AskAndCheck(&closing);
  while (!allEnded && GetTickCount() - start < timeoutSeconds * 1000) {
    Sleep(kPollMs);
    allEnded = AskAndCheck(&closing);
  }
  int still = 0;
  for (auto& entry : closing) {
    if (WaitForSingleObject(entry.second.process, 0) == WAIT_OBJECT_0) {
      std::printf("gamectl: copy %lu closed\n", static_cast<unsigned long>(entry.first));
    } else {
      ++still;
      const std::string why = StillRunningBecause(entry.first, entry.second.asked);
      std::printf("gamectl: copy %lu still runs after %lu s: %s\n",
                  static_cast<unsigned long>(entry.first),
                  static_cast<unsigned long>(timeoutSeconds), why.c_str());
    }
    CloseHandle(entry.second.process);
  }
  return still == 0 ? 0 : 1;
}

int Stats() {
  const std::set<DWORD> ids = GameProcesses();
  for (DWORD id : ids) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
    if (process == nullptr) continue;
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                         sizeof memory);
    DWORD handles = 0;
    GetProcessHandleCount(process, &handles);
    std::printf("pid=%lu workingset_kb=%lu private_kb=%lu gdi=%lu user=%lu handles=%lu\n",
                static_cast<unsigned long>(id),
                static_cast<unsigned long>(memory.WorkingSetSize / 1024),
                static_cast<unsigned long>(memory.PrivateUsage / 1024),
                static_cast<unsigned long>(GetGuiResources(process, GR_GDIOBJECTS)),
                static_cast<unsigned long>(GetGuiResources(process, GR_USEROBJECTS)),
                static_cast<unsigned long>(handles));
    CloseHandle(process);
  }
  return ids.empty() ? NoCopy() : 0;
}

// A whole number of seconds from 1 to kMaxTimeoutSeconds; false otherwise.
bool ParseSeconds(const char* text, DWORD* seconds) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (end == text || *end != '\0' || text[0] == '-' || value == 0 || value > kMaxTimeoutSeconds)
    return false;
  *seconds = static_cast<DWORD>(value);
  return true;
}

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "stats") == 0) return Stats();
  if (argc < 2 || std::strcmp(argv[1], "close") != 0) return Usage();
  DWORD seconds = kDefaultTimeoutSeconds;
  if (argc == 4 && std::strcmp(argv[2], "--timeout") == 0) {
    if (!ParseSeconds(argv[3], &seconds)) return Usage();
  } else if (argc != 2) {
    return Usage();
  }
  return Close(seconds);
}
