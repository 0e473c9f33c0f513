// Mouse move to presented cursor: starts the game in a game folder with [Option] SmoothCursor
// set as given, waits for its picture, then moves the mouse back and forth between two places
// of the picture and measures, for each move, the time until the window shows something new in
// the cursor's area at the new place (polled every pass, no sleep). Reports min, median and max.
// Usage: bench_cursor_latency GAME_FOLDER ACCESS_CODE SMOOTH(0|1) [moves]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/app/GameProcess.h"

namespace {

// The cursor's area below and right of a client point: what changes when the cursor arrives.
constexpr POINT kProbes[] = {{1, 1}, {2, 4}, {3, 8}, {5, 10}, {1, 12}, {6, 6}};

std::vector<COLORREF> Probe(HDC dc, POINT at) {
  std::vector<COLORREF> colours;
  for (const POINT& p : kProbes) colours.push_back(GetPixel(dc, at.x + p.x, at.y + p.y));
  return colours;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_cursor_latency GAME_FOLDER ACCESS_CODE SMOOTH [moves]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int moves = argc > 4 ? std::max(2, std::atoi(argv[4])) : 40;
  WritePrivateProfileStringA("Option", "SmoothCursor", argv[3],
                             (folder + "\\config.ini").c_str());
  const std::string command = "\"" + folder + "\\ZunoOrviaGame.exe\" -h " + argv[2];
  PROCESS_INFORMATION process;
  if (!benchapp::StartProgram(folder, command, &process)) {
    std::fprintf(stderr, "bench_cursor_latency: cannot start %s\n", command.c_str());
    return 1;
  }
  HWND window = nullptr;
  for (int i = 0; i < 200 && window == nullptr; ++i, Sleep(50))
    window = benchapp::FindProcessWindow(
        process.dwProcessId, [](HWND w) { return benchapp::TitleOf(w) == "ZunoOrvia"; });
  if (window == nullptr) return 1;
  SetForegroundWindow(window);
  Sleep(3000);
  LARGE_INTEGER rate;
  QueryPerformanceFrequency(&rate);
  const POINT places[] = {{220, 300}, {580, 260}};
  std::vector<double> latencies;
  HDC dc = GetDC(window);
  for (int move = 0; move < moves; ++move) {
    POINT at = places[move % 2];
    const std::vector<COLORREF> before = Probe(dc, at);
    POINT screen = at;
    ClientToScreen(window, &screen);
    LARGE_INTEGER begin, now;
    QueryPerformanceCounter(&begin);
    SetCursorPos(screen.x, screen.y);
    double ms = -1;
    while (ms < 0) {
      QueryPerformanceCounter(&now);
      const double elapsed =
          static_cast<double>(now.QuadPart - begin.QuadPart) * 1000.0 / rate.QuadPart;
      if (Probe(dc, at) != before) ms = elapsed;
      if (elapsed > 500) break;
    }
    if (ms >= 0) latencies.push_back(ms);
    Sleep(60 + move % 7);  // the next move starts at another place of the frame interval
  }
  ReleaseDC(window, dc);
  PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 20000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (latencies.empty()) return 1;
  std::sort(latencies.begin(), latencies.end());
  std::printf("SmoothCursor=%s: mouse move to presented cursor over %zu of %d moves: "
              "median %.1f ms (min %.1f, max %.1f)\n",
              argv[3], latencies.size(), moves, latencies[latencies.size() / 2], latencies.front(),
              latencies.back());
  return 0;
}
