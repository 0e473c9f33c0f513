// Live data's detection latency: the game from a copy of build/dist with [Option] LiveData, the
// pet title file saved again and again, and the time from each save to its reload line in
// Log\trace.txt. The goal for the median is the settle time plus at most 250 ms.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tablekeep/Unscramble.h"
#include "tests/support/DebuggedProcess.h"
#include "tests/support/Dialogs.h"
#include "tests/support/GameFolder.h"

namespace {

constexpr int kSaves = 25;
constexpr DWORD kSettleMs = 100;  // CLiveData::kSettleMs
constexpr DWORD kGoalMs = 250;

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search resumes one character past each hit, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Takes text by value because the scrambling works in place; the caller's string stays readable.
bool Save(const std::string& path, std::string text) {
  tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&text[0]), static_cast<uint32_t>(text.size()));
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  return ok;
}

}  // namespace

int main() {
  testsupport::GameFolder folder(testsupport::DistFolder(), true);
  // Written before the process starts, so the setting is in place when the game comes up.
  WritePrivateProfileStringA("Option", "LiveData", "1", folder.File("config.ini").c_str());
  testsupport::DebuggedProcess game;
  if (!game.Start(folder.File("ZunoOrviaGame.exe"), "-h bellwort7quinceyam", folder.Path()) ||
      testsupport::WaitForMainWindow(game.ProcessId(), 20000) == nullptr) {
    std::fprintf(stderr, "bench: the game did not start\n");
    return 1;
  }
  // Saves begin only once the trace shows that watching has started; the sleeps alone may add up
  // to about 20 s before the run gives up.
  for (int waited = 0; folder.Read("Log\\trace.txt").find("LiveData: watching") == std::string::npos;
       waited += 10) {
    if (waited > 20000) {
      std::fprintf(stderr, "bench: live data did not start\n");
      game.Kill();
      return 1;
    }
    Sleep(10);
  }
  const std::string reloaded = "PetTitle.cse reloaded with";
  std::vector<double> latencies;
  for (int save = 0; save < kSaves; ++save) {
    // The title changes with each save, from t0 to t24, so no two saves write the same bytes.
    const std::string text = "id,title\r\nskip,skip\r\n3,t" + std::to_string(save) + "\r\n";
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!Save(folder.File("Data\\Scp\\PetTitle.cse"), text)) return 1;
    for (;;) {
      // The whole trace is counted, earlier reloads included: save 0 waits for one line, save 24
      // for twenty-five.
      if (Count(folder.Read("Log\\trace.txt"), reloaded) == static_cast<size_t>(save + 1)) break;
      QueryPerformanceCounter(&now);
      if (now.QuadPart - start.QuadPart > 5 * frequency.QuadPart) {
        std::fprintf(stderr, "bench: save %d was not reloaded within 5 s; the trace ends:\n%s\n", save,
                     folder.Read("Log\\trace.txt").substr(0, 3000).c_str());
        game.Kill();
        return 1;
      }
      Sleep(1);
    }
    QueryPerformanceCounter(&now);
    // Ticks over ticks per second, in ms: 1500000 ticks at 10000000 per second give 150 ms. The
    // time includes this loop's own polling, a trace read and a 1 ms sleep per turn.
    latencies.push_back(1000.0 * (now.QuadPart - start.QuadPart) / frequency.QuadPart);
    // 200 ms between a seen reload and the next save, longer than the settle time, keeps the saves
    // apart.
    Sleep(kSettleMs + 100);
  }
  game.Kill();
  std::sort(latencies.begin(), latencies.end());
  // With 25 sorted values this is index 12, the middle one.
  const double median = latencies[latencies.size() / 2];
  std::printf("save -> reload line over %d saves: median %.1f ms, min %.1f ms, max %.1f ms\n",
              kSaves, median, latencies.front(), latencies.back());
  // The settle time is part of every latency, so it is taken off before comparing: a median of 180
  // ms prints 80 ms. The goal is only printed; missing it does not change the exit code.
  std::printf("median - settle time (%lu ms) = %.1f ms (goal: at most %lu ms)\n",
              static_cast<unsigned long>(kSettleMs), median - kSettleMs,
              static_cast<unsigned long>(kGoalMs));
  return 0;
}
