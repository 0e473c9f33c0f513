// gamectl: controls and observes running copies of the game from outside.
//   gamectl close   asks every running copy to close as a player would (WM_CLOSE to each main
//                   window); used by ./run.sh to end its unattended demo.
//   gamectl stats   prints one line per running copy: process id, working set and private
//                   bytes in KB, GDI and USER objects, kernel handles; used by scripts/soak.sh.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <set>

namespace {

std::set<DWORD> GameProcesses() {
  std::set<DWORD> ids;
  HANDLE list = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (list == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(list, &entry); more; more = Process32Next(list, &entry)) {
    const char* name = std::strrchr(entry.szExeFile, '\\');
    name = name != nullptr ? name + 1 : entry.szExeFile;
    if (_stricmp(name, "ZunoOrviaGame.exe") == 0) ids.insert(entry.th32ProcessID);
  }
  CloseHandle(list);
  return ids;
}

BOOL CALLBACK CloseGameWindow(HWND window, LPARAM param) {
  const auto* ids = reinterpret_cast<const std::set<DWORD>*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Only main windows: the game's chat window is owned by its main window and ends with it.
  if (ids->count(owner) != 0 && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr)
    PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

int Close() {
  const std::set<DWORD> ids = GameProcesses();
  EnumWindows(CloseGameWindow, reinterpret_cast<LPARAM>(&ids));
  std::printf("gamectl: asked %u running cop%s to close\n", static_cast<unsigned>(ids.size()),
              ids.size() == 1 ? "y" : "ies");
  return ids.empty() ? 1 : 0;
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
  return ids.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "close") == 0) return Close();
  if (argc == 2 && std::strcmp(argv[1], "stats") == 0) return Stats();
  std::fprintf(stderr, "usage: gamectl close | gamectl stats\n");
  return 2;
}
