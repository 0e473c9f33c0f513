// The game run from a copy of the game folder plays its sample session: both map loads are
// traced, no receiver refuses a message, and the picture shows the map with its things;
// crafted sessions: one that sends the player to an unknown map gets both failure boxes and
// nothing more, one at the limits of the coordinates loads the map with a saturated view.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "modules/steer/SessionWriter.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/DialogIcon.h"
#include "tests/support/GameFolder.h"

namespace {

using e2e::AccessCodeArgs;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

// Waits until the trace holds count lines with text; the trace as it stands then.
std::string WaitForTrace(const GameFolder& folder, const std::string& text, int count,
                         DWORD timeoutMs) {
  std::string trace;
  for (DWORD waited = 0; waited < timeoutMs; waited += 250) {
    trace = folder.Read("Log\\trace.txt");
    if (testsupport::CountOf(trace, text) >= count) break;
    Sleep(250);
  }
  return trace;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
};

// What the window's client area shows now.
Picture Capture(HWND window) {
  Picture picture;
  RECT client{};
  GetClientRect(window, &client);
  picture.width = client.right;
  picture.height = client.bottom;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, picture.width, picture.height, screen, 0, 0, SRCCOPY);
  const uint32_t* p = static_cast<const uint32_t*>(bits);
  picture.pixels.assign(p, p + static_cast<size_t>(picture.width) * picture.height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return picture;
}

// Keeps the picture as a BMP beside the test, for a person to look at.
void SaveBmp(const Picture& picture, const std::string& path) {
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = picture.width;
  info.biHeight = -picture.height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  const DWORD bytes = static_cast<DWORD>(picture.pixels.size() * 4);
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + bytes;
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&info, sizeof info, 1, out);
  std::fwrite(picture.pixels.data(), 1, bytes, out);
  std::fclose(out);
}

// Pixels whose channels lie within the given ranges.
int CountColour(const Picture& picture, int redLow, int redHigh, int greenLow, int greenHigh,
                int blueLow, int blueHigh) {
  int n = 0;
  for (uint32_t pixel : picture.pixels) {
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    if (r >= redLow && r <= redHigh && g >= greenLow && g <= greenHigh && b >= blueLow &&
        b <= blueHigh)
      ++n;
  }
  return n;
}

const char kLoadTime[] = "载入地图耗时 ";

TEST(WorldRun, TheSampleSessionLoadsBothMapsAndShowsTheThingsOnTheMap) {
  GameFolder folder(DistFolder(), true);
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  HWND window = run.MainWindow(30000);
  ASSERT_NE(window, nullptr);
  std::string trace = WaitForTrace(folder, kLoadTime, 1, 30000);
  ASSERT_EQ(testsupport::CountOf(trace, kLoadTime), 1) << trace;
  Sleep(2500);  // the things are made within a second of the map; a few frames drawn since
  const Picture picture = Capture(window);
  SaveBmp(picture, std::string(ZO_WORLD_WORK_WINDOWS) + "\\world_run.bmp");
  // The player's marker (yellow) in the middle of the picture, as the view follows the player;
  // the creatures' (red), the mini-map's border (gold) and the plaza's grey cobbles of map 1.
  Picture middle;
  middle.width = 80;
  middle.height = 80;
  for (int y = picture.height / 2 - 40; y < picture.height / 2 + 40; ++y)
    for (int x = picture.width / 2 - 40; x < picture.width / 2 + 40; ++x)
      middle.pixels.push_back(picture.pixels[static_cast<size_t>(y) * picture.width + x]);
  EXPECT_GE(CountColour(middle, 250, 255, 218, 228, 36, 46), 100);
  EXPECT_GE(CountColour(picture, 200, 235, 30, 64, 25, 56), 100);
  EXPECT_GE(CountColour(picture, 190, 210, 168, 184, 88, 104), 300);
  EXPECT_GE(CountColour(picture, 120, 200, 120, 200, 110, 190), 100000);

  trace = WaitForTrace(folder, kLoadTime, 2, 40000);
  EXPECT_EQ(testsupport::CountOf(trace, kLoadTime), 2);
  EXPECT_EQ(testsupport::CountOf(trace, "buffer size error!"), 0);
  EXPECT_EQ(testsupport::CountOf(trace, "can not find uid"), 0);
  EXPECT_EQ(testsupport::CountOf(trace, "can not create uid"), 0);
  // Closing releases the things while their module is still loaded: a clean exit.
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  EXPECT_TRUE(folder.Read("Errorlog.txt").empty());
}

// A change-map body: kind 1, map id, x, y.
std::vector<uint8_t> ChangeMap(int32_t mapId, int32_t x, int32_t y) {
  std::vector<uint8_t> body;
  for (int32_t word : {1, mapId, x, y})
    for (int shift = 0; shift < 32; shift += 8)
      body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(word) >> shift));
  return body;
}

// The player's private context: uid 0x0000000700000003, class 1, at (640, 480) on map 1.
std::vector<uint8_t> PlayerContext() {
  std::vector<uint8_t> body = {3, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0};
  for (int32_t word : {640, 480, 2, 1})
    for (int shift = 0; shift < 32; shift += 8)
      body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(word) >> shift));
  return body;
}

// Makes the game in folder play session in place of the sample session.
void PlaySession(const GameFolder& folder, const CSessionWriter& session) {
  const std::vector<uint8_t>& bytes = session.Bytes();
  ASSERT_TRUE(folder.Write("Data\\crafted.zos", std::string(bytes.begin(), bytes.end())));
  std::string config = folder.Read("config.ini");
  const std::string sample = "File=Data\\session.zos";
  ASSERT_NE(config.find(sample), std::string::npos);
  config.replace(config.find(sample), sample.size(), "File=Data\\crafted.zos");
  ASSERT_TRUE(folder.Write("config.ini", config));
}

// The stand-ins' module log of one game run, kept in the game folder's copy.
class ModuleLog {
 public:
  // Puts the stand-ins' recording builds into folder: they log into modules.log there.
  explicit ModuleLog(const GameFolder& folder) : m_Folder(folder) {
    testsupport::UseRecordingModules(folder.Path());
  }
  // The lines that begin with prefix.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> lines;
    const std::string text = m_Folder.Read("modules.log");
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(at, end - at);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
      at = end + 1;
    }
    return lines;
  }

 private:
  const GameFolder& m_Folder;
};

// The box shown now: its text and caption, whether the main window owns it and whether it
// shows an icon; then pressed.
void ExpectBox(GameRun& run, const std::string& text, const std::string& caption,
               bool ownedByMainWindow, bool icon) {
  const testsupport::MessageBoxView box = run.Box(30000);
  ASSERT_NE(box.window, nullptr) << "no box " << text;
  EXPECT_EQ(box.text, text);
  EXPECT_EQ(box.caption, caption);
  HWND owner = GetWindow(box.window, GW_OWNER);
  if (ownedByMainWindow) {
    EXPECT_NE(owner, nullptr) << text;
    EXPECT_EQ(owner, run.MainWindow(1000)) << text;
  } else {
    EXPECT_EQ(owner, nullptr) << text;
  }
  EXPECT_EQ(testsupport::HasIcon(box.window), icon) << text;
  testsupport::PressButton(box.window);
  Sleep(500);
}

// The failed load closes the map and with it the input driver: what the session still holds
// (due at once) is never delivered, so the game does not build map 1 without a world.
TEST(WorldRun, AnUnknownMapShowsTheLoadBoxThenTheChangeMapBoxAndNothingMoreArrives) {
  GameFolder folder(DistFolder(), true);
  CSessionWriter session;
  session.Frame(5, 4, 200, ChangeMap(99, 10, 20));
  session.Frame(5, 1, 0, PlayerContext());
  session.Frame(5, 4, 0, ChangeMap(1, 640, 480));
  PlaySession(folder, session);

  const ModuleLog log(folder);
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_NE(run.MainWindow(30000), nullptr);
  ExpectBox(run, "LoadMap() failed", "ERROR!", false, false);
  ExpectBox(run, "地图载入失败:MapID = 99, x = 10, y = 20", "载入地图失败", true, true);
  Sleep(1000);
  EXPECT_FALSE(run.Process().Exited());  // the game goes on without a map
  EXPECT_EQ(run.Box(100).window, nullptr);
  EXPECT_EQ(testsupport::CountOf(folder.Read("Log\\trace.txt"), kLoadTime), 0);
  EXPECT_EQ(log.Starting("release Steer"), std::vector<std::string>{"release Steer"});
  EXPECT_TRUE(log.Starting("create Terrain").empty());
  EXPECT_TRUE(log.Starting("create Vault").empty());
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
}

// A position at the limits of the coordinates: the view handed to the map view is the
// saturated rectangle, its negative top moved to 0..600, and the map loads.
TEST(WorldRun, APositionAtTheCoordinateLimitsLoadsTheMapWithASaturatedView) {
  GameFolder folder(DistFolder(), true);
  CSessionWriter session;
  session.Frame(5, 4, 200, ChangeMap(1, INT32_MAX, INT32_MIN));
  PlaySession(folder, session);

  const ModuleLog log(folder);
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_NE(run.MainWindow(30000), nullptr);
  const std::string trace = WaitForTrace(folder, kLoadTime, 1, 30000);
  EXPECT_EQ(testsupport::CountOf(trace, kLoadTime), 1) << trace;
  const std::vector<std::string> created = log.Starting("create Terrain");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_NE(created[0].find(" (2147483247,0,2147483647,600) (650,0,800,150) "),
            std::string::npos)
      << created[0];
  Sleep(1500);  // frames are drawn with the view
  EXPECT_FALSE(run.Process().Exited());
  EXPECT_EQ(run.Box(100).window, nullptr);
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
}

}  // namespace
