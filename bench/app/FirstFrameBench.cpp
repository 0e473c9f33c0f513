// Process start to the first presented frame: starts the game in a game folder, watches its
// window's client area until a frame that is not all black shows, then closes the game as a
// player would. Reported beside the time the game itself spent reading all Data files (its
// trace lines "Start load all script" .. "Finish load all script"). With "minimal" it measures
// the minimal presenting program (bench_minimal_present.exe in the folder) the same way: the
// baseline of the game's start.
// Usage: bench_first_frame GAME_FOLDER ACCESS_CODE [runs [minimal]]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/app/GameProcess.h"

namespace {

// The window the program presents in: visible, neither the game's chat window nor a box.
bool IsPresentingWindow(HWND window) {
  const std::string name = benchapp::ClassOf(window);
  return IsWindowVisible(window) && name != "IndepentChat" && name != "#32770";
}

// True once the client area shows something other than black at a few points.
bool ShowsAFrame(HWND window) {
  HDC dc = GetDC(window);
  if (dc == nullptr) return false;
  bool drawn = false;
  const POINT probes[] = {{400, 300}, {100, 100}, {700, 500}, {20, 580}, {5, 5}};
  for (const POINT& p : probes) {
    const COLORREF colour = GetPixel(dc, p.x, p.y);
    if (colour != CLR_INVALID && colour != RGB(0, 0, 0)) drawn = true;
  }
  ReleaseDC(window, dc);
  return drawn;
}

std::string ReadFile(const std::string& path) {
  std::string text;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// Milliseconds of the day from a trace line's time stamp "YYYY-MM-DD hh:mm:ss.mmm".
long StampMs(const std::string& trace, size_t lineAt) {
  const size_t start = trace.rfind('\n', lineAt);
  const size_t from = start == std::string::npos ? 0 : start + 1;
  int h = 0, m = 0, s = 0, ms = 0;
  if (std::sscanf(trace.c_str() + from + 11, "%d:%d:%d.%d", &h, &m, &s, &ms) != 4) return -1;
  return ((h * 60L + m) * 60L + s) * 1000L + ms;
}

long LoadAllMs(const std::string& trace) {
  const size_t start = trace.find("Start load all script");
  const size_t finish = trace.find("Finish load all script");
  if (start == std::string::npos || finish == std::string::npos) return -1;
  return StampMs(trace, finish) - StampMs(trace, start);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_first_frame GAME_FOLDER ACCESS_CODE [runs]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  const bool minimal = argc > 4 && std::strcmp(argv[4], "minimal") == 0;
  const std::string program = minimal ? "bench_minimal_present.exe\" 3"
                                      : std::string("ZunoOrviaGame.exe\" -h ") + argv[2];
  LARGE_INTEGER rate;
  QueryPerformanceFrequency(&rate);
  std::vector<double> firstFrame, loadAll;
  for (int run = 0; run < runs; ++run) {
    const std::string command = "\"" + folder + "\\" + program;
    PROCESS_INFORMATION process;
    LARGE_INTEGER begin, now;
    QueryPerformanceCounter(&begin);
    if (!benchapp::StartProgram(folder, command, &process)) {
      std::fprintf(stderr, "bench_first_frame: cannot start %s\n", command.c_str());
      return 1;
    }
    double ms = -1;
    HWND window = nullptr;
    for (int i = 0; i < 20000 && ms < 0; ++i) {
      if (window == nullptr)
        window = benchapp::FindProcessWindow(process.dwProcessId, IsPresentingWindow);
      if (window != nullptr && ShowsAFrame(window)) {
        QueryPerformanceCounter(&now);
        ms = static_cast<double>(now.QuadPart - begin.QuadPart) * 1000.0 / rate.QuadPart;
      }
      Sleep(1);
    }
    if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 20000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (minimal) {
      std::printf("run %d: first presented frame %.0f ms after the process start\n", run + 1, ms);
      if (ms < 0) return 1;
      firstFrame.push_back(ms);
      continue;
    }
    const long tables = LoadAllMs(ReadFile(folder + "\\Log\\trace.txt"));
    std::printf("run %d: first presented frame %.0f ms after the process start; Data files read in %ld ms\n",
                run + 1, ms, tables);
    if (ms < 0) return 1;
    firstFrame.push_back(ms);
    loadAll.push_back(static_cast<double>(tables));
  }
  std::sort(firstFrame.begin(), firstFrame.end());
  const double median = firstFrame[firstFrame.size() / 2];
  std::printf("first frame min / median / max: %.0f / %.0f / %.0f ms\n", firstFrame.front(), median,
              firstFrame.back());
  if (minimal) return 0;
  std::sort(loadAll.begin(), loadAll.end());
  std::printf("median of %d: first frame %.0f ms, reading all Data files %.0f ms; goal < 1 s: %s\n",
              runs, median, loadAll[loadAll.size() / 2], median < 1000.0 ? "met" : "NOT met");
  return 0;
}
