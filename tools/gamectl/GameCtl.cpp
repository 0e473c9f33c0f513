// gamectl: closes running copies of the game as a player would (WM_CLOSE to each main window).
// Used by ./run.sh to end its unattended demo. Usage: gamectl close
#include <windows.h>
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
  if (ids->count(owner) != 0 && IsWindowVisible(window)) PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::strcmp(argv[1], "close") != 0) {
    std::fprintf(stderr, "usage: gamectl close\n");
    return 2;
  }
  const std::set<DWORD> ids = GameProcesses();
  EnumWindows(CloseGameWindow, reinterpret_cast<LPARAM>(&ids));
  std::printf("gamectl: asked %u running cop%s to close\n", static_cast<unsigned>(ids.size()),
              ids.size() == 1 ? "y" : "ies");
  return ids.empty() ? 1 : 0;
}
