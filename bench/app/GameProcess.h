// What the benchmarks that drive a started game share: starting a program of a game folder and
// finding one of its top-level windows. Win32; header only, as each benchmark is one program.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace benchapp {

// Starts commandLine (the quoted program path, then its arguments) with folder as its working
// folder; false when it cannot be started. The caller closes the handles in process.
inline bool StartProgram(const std::string& folder, const std::string& commandLine,
                         PROCESS_INFORMATION* process) {
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  *process = {};
  return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, process) != FALSE;
}

// The first top-level window of the process that match (bool(HWND)) accepts; null when none.
template <class Match>
HWND FindProcessWindow(DWORD processId, const Match& match) {
  struct Search {
    DWORD processId;
    const Match& match;
    HWND found;
    static BOOL CALLBACK Visit(HWND window, LPARAM parameter) {
      auto* search = reinterpret_cast<Search*>(parameter);
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner != search->processId || !search->match(window)) return TRUE;
      search->found = window;
      return FALSE;
    }
  };
  Search search{processId, match, nullptr};
  EnumWindows(Search::Visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

inline std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

inline std::string TitleOf(HWND window) {
  char title[64] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

}  // namespace benchapp
