// The skinned main window as a player meets it under Xvfb: the outline, the close button with its
// confirmation, input dropped while the game is minimized, hidden or inactive, the system cursor
// over picture and frame, the software cursor moved between frames, Print Screen, the refused
// power query and the boss key.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

#define STBI_ONLY_JPEG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

using e2e::AccessCodeArgs;
using Options = std::vector<std::pair<const char*, const char*>>;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

namespace {

constexpr int kCloseX = 839, kButtonY = 31;  // the close button's centre, window coordinates
constexpr int kOffButtonsX = 600;           // on the frame's top edge, no button
constexpr int kPictureX = 47 + 400, kPictureY = 43 + 300;
// On the right edge of the frame (the docked chat window covers the left one).
constexpr int kFrameX = 870, kFrameY = 340;

// A started game with its module log, ready for input.
class FrameGame {
 public:
  // Starts the game after setting each (key, value) of section [Option] and then of section
  // [Session] in its config.ini.
  explicit FrameGame(const Options& options = Options(), const Options& session = Options())
      : m_Folder(DistFolder(), true), m_Run(m_Folder) {
    for (const auto& [key, value] : options)
      WritePrivateProfileStringA("Option", key, value, m_Folder.File("config.ini").c_str());
    for (const auto& [key, value] : session)
      WritePrivateProfileStringA("Session", key, value, m_Folder.File("config.ini").c_str());
    testsupport::UseRecordingModules(m_Folder.Path());
    m_Started = m_Run.Start(AccessCodeArgs());
    if (!m_Started || !WaitForTrace("finish zunoaccount client Create", 30000)) return;
    for (int i = 0; i < 100 && m_Window == nullptr; ++i, Sleep(50))
      m_Window = testsupport::FindWindowTitled(m_Run.Process().ProcessId(), "ZunoOrvia");
  }

  bool Ready() const { return m_Started && m_Window != nullptr; }
  HWND Window() const { return m_Window; }
  GameRun& Run() { return m_Run; }
  const GameFolder& Folder() const { return m_Folder; }
  std::string ModuleLog() const { return m_Folder.Read("modules.log"); }
  std::string Trace() const { return m_Folder.Read("Log\\trace.txt"); }
  bool Running() { return !m_Run.Process().WaitForExit(0); }
  // Closes the main window (never the chat window beside it) and waits for the exit.
  bool CloseAndWait() {
    PostMessageA(m_Window, WM_CLOSE, 0, 0);
    return m_Run.Process().WaitForExit(20000);
  }

  bool WaitForTrace(const std::string& line, DWORD timeoutMs) const {
    for (DWORD waited = 0; waited < timeoutMs; waited += 100, Sleep(100)) {
      if (Trace().find(line) != std::string::npos) return true;
    }
    return false;
  }
  bool WaitForModuleLine(const std::string& line, DWORD timeoutMs) const {
    for (DWORD waited = 0; waited < timeoutMs; waited += 100, Sleep(100)) {
      if (ModuleLog().find(line) != std::string::npos) return true;
    }
    return false;
  }
  // A point of the window in screen coordinates.
  POINT Screen(int x, int y) const {
    RECT frame{};
    GetWindowRect(m_Window, &frame);
    return POINT{frame.left + x, frame.top + y};
  }
  void Activate() const {
    SetForegroundWindow(m_Window);
    Sleep(300);
  }

 private:
  GameFolder m_Folder;
  GameRun m_Run;
  bool m_Started = false;
  HWND m_Window = nullptr;
};

// Real mouse input through the system's input queue.
void MouseTo(POINT screen) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = (screen.x * 65536 + width / 2) / width;
  input.mi.dy = (screen.y * 65536 + height / 2) / height;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
  Sleep(150);
}

void MouseButton(bool down) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  SendInput(1, &input, sizeof input);
  Sleep(150);
}

void Key(WORD key) {
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = key;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof inputs[0]);
  Sleep(300);
}

// Presses on the close button, slides to each point in turn and releases at the last.
void DragFromCloseButton(FrameGame& game, const std::vector<POINT>& path) {
  MouseTo(game.Screen(kCloseX, kButtonY));
  MouseButton(true);
  for (const POINT& at : path) MouseTo(game.Screen(at.x, at.y));
  MouseButton(false);
}

bool IsDefaultButton(HWND box, int id) {
  HWND button = GetDlgItem(box, id);
  return button != nullptr && (GetWindowLongA(button, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
}

TEST(MainFrame, TheWindowIsCutToTheSkinsOutline) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  RECT frame{};
  GetWindowRect(game.Window(), &frame);
  EXPECT_EQ(frame.right - frame.left, 894);
  EXPECT_EQ(frame.bottom - frame.top, 678);
  // The game picture lies 47 pixels in from the left and 43 from the top.
  RECT client{};
  GetClientRect(game.Window(), &client);
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
  POINT origin{0, 0};
  ClientToScreen(game.Window(), &origin);
  EXPECT_EQ(origin.x - frame.left, 47);
  EXPECT_EQ(origin.y - frame.top, 43);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(game.Window(), region), ERROR);
  const struct {
    int x, y;
    bool inside;
  } points[] = {
      {447, 343, true},   // the game picture
      {20, 340, true},    // the frame's left edge
      {839, 31, true},    // the close button
      {2, 2, false},      // the rounded corners lie outside
      {891, 2, false},
      {2, 675, false},
      {891, 675, false},
  };
  for (const auto& p : points)
    EXPECT_EQ(PtInRegion(region, p.x, p.y) != FALSE, p.inside) << p.x << "," << p.y;
  DeleteObject(region);
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(MainFrame, CloseButtonAsksAndOnlyYesEndsTheGame) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  game.Activate();
  // Pressed, slid off and released off the button: nothing.
  DragFromCloseButton(game, {{kOffButtonsX, kButtonY}});
  EXPECT_EQ(game.Run().Box(1500).window, nullptr);
  ASSERT_TRUE(game.Running());

  // Slid back before the release: the confirmation, with No as the default.
  DragFromCloseButton(game, {{kOffButtonsX, kButtonY}, {kCloseX, kButtonY}});
  testsupport::MessageBoxView box = game.Run().Box(5000);
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.caption, "提示");
  EXPECT_EQ(box.text, "确认要结束游戏吗?");
  EXPECT_NE(GetDlgItem(box.window, IDYES), nullptr);
  EXPECT_TRUE(IsDefaultButton(box.window, IDNO));
  testsupport::PressButton(box.window, IDNO);
  Sleep(1000);
  ASSERT_TRUE(game.Running());
  EXPECT_TRUE(IsWindow(game.Window()));

  DragFromCloseButton(game, {});
  box = game.Run().Box(5000);
  ASSERT_NE(box.window, nullptr);
  testsupport::PressButton(box.window, IDYES);
  ASSERT_TRUE(game.Run().Process().WaitForExit(20000));
  EXPECT_EQ(game.Run().Process().ExitCode(), 0u);
}

TEST(MainFrame, MinimizeAndMaximizeButtonsSendTheirCommands) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  game.Activate();
  // Maximizing asks for full screen (command 1016), which tells the scene its new state.
  MouseTo(game.Screen(819, kButtonY));
  MouseButton(true);
  MouseButton(false);
  EXPECT_TRUE(game.WaitForModuleLine("notify Realm 183 4", 5000)) << game.ModuleLog();
  PostMessageA(game.Window(), WM_SYSCOMMAND, SC_RESTORE, 0);
  Sleep(500);
  game.Activate();
  MouseTo(game.Screen(799, kButtonY));
  MouseButton(true);
  MouseButton(false);
  Sleep(500);
  EXPECT_TRUE(IsIconic(game.Window()));
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(MainFrame, DraggingTheFrameMovesTheWindow) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  game.Activate();
  RECT before{};
  GetWindowRect(game.Window(), &before);
  MouseTo(game.Screen(kOffButtonsX, kButtonY));
  MouseButton(true);
  MouseTo(POINT{before.left + kOffButtonsX + 30, before.top + kButtonY + 20});
  MouseTo(POINT{before.left + kOffButtonsX + 60, before.top + kButtonY + 40});
  MouseButton(false);
  RECT after{};
  GetWindowRect(game.Window(), &after);
  EXPECT_EQ(after.left - before.left, 60);
  EXPECT_EQ(after.top - before.top, 40);
  EXPECT_EQ(game.Run().Box(500).window, nullptr);
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(MainFrame, GameWithItsOwnWayOutIsToldInsteadOfAsking) {
  FrameGame game(Options{{"OwnExit", "1"}});
  ASSERT_TRUE(game.Ready());
  PostMessageA(game.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(game.WaitForModuleLine("notify Realm 106 3 0", 5000)) << game.ModuleLog();
  EXPECT_EQ(game.Run().Box(1000).window, nullptr);
  EXPECT_TRUE(game.Running());
  ASSERT_TRUE(game.CloseAndWait());
}

// The key's line in the module log once the game saw it.
std::string KeySeen(WORD key) {
  char line[64];
  std::snprintf(line, sizeof line, "key Realm 0x100 0x%X", key);
  return line;
}

TEST(MainFrame, KeysReachTheGameOnlyWhileItIsShownAndActive) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  HWND window = game.Window();
  MouseTo(POINT{2, 2});  // away from the game: no cursor message makes it active
  game.Activate();
  PostMessageA(window, WM_KEYDOWN, 'A', 0);
  ASSERT_TRUE(game.WaitForModuleLine(KeySeen('A'), 3000)) << game.ModuleLog();

  PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Sleep(500);
  ASSERT_TRUE(IsIconic(window));
  PostMessageA(window, WM_KEYDOWN, 'B', 0);
  Sleep(500);
  PostMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  Sleep(500);

  ShowWindow(window, SW_HIDE);
  Sleep(300);
  PostMessageA(window, WM_KEYDOWN, 'C', 0);
  Sleep(500);
  ShowWindow(window, SW_SHOW);

  // Another program's window takes the activation.
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  SetForegroundWindow(other);
  Sleep(500);
  PostMessageA(window, WM_KEYDOWN, 'D', 0);
  Sleep(500);
  DestroyWindow(other);

  // A click on the picture makes the game active again.
  MouseTo(game.Screen(kPictureX, kPictureY));
  MouseButton(true);
  MouseButton(false);
  PostMessageA(window, WM_KEYDOWN, 'E', 0);
  ASSERT_TRUE(game.WaitForModuleLine(KeySeen('E'), 3000)) << game.ModuleLog();
  const std::string log = game.ModuleLog();
  EXPECT_EQ(log.find(KeySeen('B')), std::string::npos) << "minimized";
  EXPECT_EQ(log.find(KeySeen('C')), std::string::npos) << "hidden";
  EXPECT_EQ(log.find(KeySeen('D')), std::string::npos) << "inactive";
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(MainFrame, SystemCursorHidesOverThePictureAndShowsOverTheFrame) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  game.Activate();
  const struct {
    int x, y;
    bool systemCursor;
  } points[] = {{kPictureX, kPictureY, false}, {kFrameX, kFrameY, true},
                {kPictureX + 100, kPictureY - 100, false}, {kOffButtonsX, kButtonY, true}};
  for (const auto& p : points) {
    MouseTo(game.Screen(p.x, p.y));
    Sleep(200);
    CURSORINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetCursorInfo(&info));
    EXPECT_EQ(info.hCursor != nullptr && (info.flags & CURSOR_SHOWING) != 0, p.systemCursor)
        << p.x << "," << p.y;
  }
  ASSERT_TRUE(game.CloseAndWait());
}

// The game picture as the screen shows it, as RGB rows.
std::vector<uint8_t> CapturePicture(const FrameGame& game) {
  const POINT at = game.Screen(47, 43);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 800;
  info.bmiHeader.biHeight = -600;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, 800, 600, screen, at.x, at.y, SRCCOPY);
  std::vector<uint8_t> rgb(800 * 600 * 3);
  const auto* pixels = static_cast<const uint32_t*>(bits);
  for (size_t i = 0; i < 800 * 600; ++i) {
    rgb[i * 3] = static_cast<uint8_t>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<uint8_t>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<uint8_t>(pixels[i]);
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return rgb;
}

// The share of the 16 x 16 blocks within area of the picture whose mean colours agree within
// tolerance on every channel.
double MatchingBlockShare(const uint8_t* a, const uint8_t* b, int tolerance,
                          RECT area = RECT{0, 0, 800, 600}) {
  int matching = 0, blocks = 0;
  for (int by = area.top; by < area.bottom; by += 16) {
    for (int bx = area.left; bx < area.right; bx += 16) {
      long sums[2][3] = {};
      int count = 0;
      for (int y = by; y < std::min<int>(by + 16, area.bottom); ++y) {
        for (int x = bx; x < std::min<int>(bx + 16, area.right); ++x, ++count) {
          for (int c = 0; c < 3; ++c) {
            sums[0][c] += a[(y * 800 + x) * 3 + c];
            sums[1][c] += b[(y * 800 + x) * 3 + c];
          }
        }
      }
      bool same = true;
      for (int c = 0; c < 3; ++c)
        same = same && std::labs(sums[0][c] - sums[1][c]) <= tolerance * count;
      matching += same;
      ++blocks;
    }
  }
  return static_cast<double>(matching) / blocks;
}

std::vector<std::string> Screenshots(const GameFolder& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(folder.File("Screenshots\\*.jpg").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

TEST(MainFrame, PrintScreenSavesTheLastFrameAndTellsThePlayer) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  MouseTo(POINT{2, 2});  // no software cursor over the picture
  game.Activate();
  Sleep(1000);
  ASSERT_EQ(GetFileAttributesA(game.Folder().File("Screenshots").c_str()),
            INVALID_FILE_ATTRIBUTES);
  SYSTEMTIME before{};
  GetLocalTime(&before);
  const std::vector<uint8_t> shown = CapturePicture(game);
  Key(VK_SNAPSHOT);
  std::vector<std::string> files;
  for (int i = 0; i < 50 && files.empty(); ++i, Sleep(100)) files = Screenshots(game.Folder());
  ASSERT_EQ(files.size(), 1u);
  // screen_MMDDhhmmss.jpg of the moment of the key.
  char expectedStart[32];
  std::snprintf(expectedStart, sizeof expectedStart, "screen_%02d%02d%02d", before.wMonth,
                before.wDay, before.wHour);
  EXPECT_EQ(files[0].rfind(expectedStart, 0), 0u) << files[0];
  EXPECT_EQ(files[0].size(), std::string("screen_0303090507.jpg").size()) << files[0];

  Sleep(300);  // the file is complete once the notice is out
  const std::string path = game.Folder().File("Screenshots\\" + files[0]);
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgb = stbi_load(path.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr) << stbi_failure_reason();
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(channels, 3);
  if (width == 800 && height == 600) {
    EXPECT_GT(MatchingBlockShare(rgb, shown.data(), 12), 0.9);
  }
  stbi_image_free(rgb);

  const std::string notice = "notice Parley 2 屏幕已保存至" + path;
  EXPECT_TRUE(game.WaitForModuleLine(notice, 3000)) << game.ModuleLog();
  EXPECT_TRUE(game.WaitForModuleLine("write ijl15 800x600 quality=90", 1000));
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(MainFrame, F9CyclesTheMapViewsOverlays) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  MouseTo(POINT{2, 2});
  game.Activate();
  Sleep(500);
  const RECT miniMap{656, 0, 800, 144};  // the mini-map in the picture's top-right corner
  // The mini-map's picture changes as things move on it: each state is compared with the
  // others rather than with a fixed share.
  auto share = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    return MatchingBlockShare(a.data(), b.data(), 12, miniMap);
  };
  const std::vector<uint8_t> start = CapturePicture(game);
  Key(VK_F9);  // mini-map -> world map
  const std::vector<uint8_t> world = CapturePicture(game);
  Key(VK_F9);  // world map -> neither
  const std::vector<uint8_t> neither = CapturePicture(game);
  Key(VK_F9);  // neither -> mini-map
  const std::vector<uint8_t> back = CapturePicture(game);
  EXPECT_LT(share(start, world), 0.5);
  EXPECT_LT(share(start, neither), 0.5);
  EXPECT_LT(share(world, neither), 0.9);
  EXPECT_GT(share(start, back), share(world, back));
  EXPECT_GT(share(start, back), share(neither, back));
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(MainFrame, PowerQueriesAreRefusedAndTraced) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  DWORD_PTR result = 0;
  ASSERT_NE(SendMessageTimeoutA(game.Window(), WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 0,
                                SMTO_BLOCK, 5000, &result),
            0);
  EXPECT_EQ(result, static_cast<DWORD_PTR>(BROADCAST_QUERY_DENY));
  EXPECT_TRUE(game.WaitForTrace("WM_POWERBROADCAST : wParam = 0", 3000));
  EXPECT_TRUE(game.WaitForTrace("变频 : CpuFreq =  ", 3000)) << game.Trace();
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(MainFrame, CommandsShowTheAboutBoxAndEndTheWindow) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  PostMessageA(game.Window(), WM_COMMAND, 32773, 0);
  testsupport::MessageBoxView about = game.Run().Box(5000);
  ASSERT_NE(about.window, nullptr);
  EXPECT_EQ(about.caption, "About ZunoOrvia");
  testsupport::PressButton(about.window, IDOK);
  Sleep(500);
  EXPECT_FALSE(IsWindow(about.window));
  ASSERT_TRUE(game.Running());

  PostMessageA(game.Window(), WM_COMMAND, 32772, 0);
  ASSERT_TRUE(game.Run().Process().WaitForExit(20000));
  EXPECT_EQ(game.Run().Process().ExitCode(), 0u);
}

TEST(BossKey, WithoutTheSettingF10ReachesTheGame) {
  FrameGame game;
  ASSERT_TRUE(game.Ready());
  game.Activate();
  Key(VK_F10);
  EXPECT_TRUE(game.WaitForModuleLine("key Realm 0x104 0x79", 3000)) << game.ModuleLog();
  EXPECT_TRUE(IsWindowVisible(game.Window()));
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(BossKey, TwoPressesHideAndRestoreTheGameAndItsChatWindow) {
  FrameGame game(Options{{"BossKey", "1"}});
  ASSERT_TRUE(game.Ready());
  HWND chat = FindWindowA("IndepentChat", nullptr);
  RECT before{};
  GetWindowRect(game.Window(), &before);
  ASSERT_NE(chat, nullptr);
  // The chat client opens the independent chat window at the first frame.
  for (int i = 0; i < 50 && !IsWindowVisible(chat); ++i) Sleep(100);
  ASSERT_TRUE(IsWindowVisible(chat));
  Key(VK_F10);
  Sleep(300);
  EXPECT_FALSE(IsWindowVisible(game.Window()));
  EXPECT_FALSE(IsWindowVisible(chat));
  PostMessageA(game.Window(), WM_KEYDOWN, 'H', 0);  // hidden: dropped
  Sleep(300);
  Key(VK_F10);
  Sleep(300);
  EXPECT_TRUE(IsWindowVisible(game.Window()));
  EXPECT_TRUE(IsWindowVisible(chat));
  RECT after{};
  GetWindowRect(game.Window(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_EQ(game.ModuleLog().find(KeySeen('H')), std::string::npos);
  EXPECT_EQ(game.Run().Process().DebugText().find("Register Boss Key Failed!"),
            std::string::npos);
  ASSERT_TRUE(game.CloseAndWait());
}

TEST(BossKey, F10HeldByAnotherProgramLeavesTheGameWithoutIt) {
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, 0, VK_F10));
  FrameGame game(Options{{"BossKey", "1"}});
  ASSERT_TRUE(game.Ready());
  EXPECT_NE(game.Run().Process().DebugText().find("Register Boss Key Failed!"),
            std::string::npos);
  game.Activate();
  Key(VK_F10);  // the other program's key: the game stays
  EXPECT_TRUE(IsWindowVisible(game.Window()));
  UnregisterHotKey(nullptr, 1);
  ASSERT_TRUE(game.CloseAndWait());
}

// The software cursor's picture (Data\Pic\Cursor\Hand.tga: 32-bit, top-left origin), its hot
// spot at the top-left corner; the toolkit leaves its transparent pixels out.
struct CursorPicture {
  int width = 0, height = 0;
  std::vector<POINT> opaque;     // the pixels the cursor covers
  std::vector<COLORREF> colour;  // their colours
};

CursorPicture ReadCursorPicture(const GameFolder& folder) {
  CursorPicture picture;
  const std::string tga = folder.Read("Data\\Pic\\Cursor\\Hand.tga");
  if (tga.size() < 18) return picture;
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(tga[at]); };
  picture.width = byte(12) | byte(13) << 8;
  picture.height = byte(14) | byte(15) << 8;
  if (byte(16) != 32 || tga.size() < 18u + picture.width * picture.height * 4u) return picture;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const size_t at = 18 + (static_cast<size_t>(y) * picture.width + x) * 4;
      if (byte(at + 3) == 0) continue;
      picture.opaque.push_back(POINT{x, y});
      picture.colour.push_back(RGB(byte(at + 2), byte(at + 1), byte(at)));
    }
  }
  return picture;
}

COLORREF PixelAt(const std::vector<uint8_t>& rgb, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * 800 + x) * 3;
  return RGB(rgb[at], rgb[at + 1], rgb[at + 2]);
}

// True when every pixel of the cursor at place shows the cursor's colour (the frame's 5-6-5
// pixels keep the top bits of each channel).
bool CursorShownAt(const std::vector<uint8_t>& rgb, const CursorPicture& cursor, POINT place) {
  for (size_t i = 0; i < cursor.opaque.size(); ++i) {
    const COLORREF shown = PixelAt(rgb, place.x + cursor.opaque[i].x, place.y + cursor.opaque[i].y);
    const COLORREF wanted = cursor.colour[i];
    if (std::abs(GetRValue(shown) - GetRValue(wanted)) > 8 ||
        std::abs(GetGValue(shown) - GetGValue(wanted)) > 4 ||
        std::abs(GetBValue(shown) - GetBValue(wanted)) > 8)
      return false;
  }
  return true;
}

// The pixels of the cursor at place that differ from the picture drawn without it, leaving out
// those the new place covers.
std::vector<POINT> LeftOver(const std::vector<uint8_t>& rgb, const std::vector<uint8_t>& without,
                            const CursorPicture& cursor, POINT place, POINT newPlace) {
  std::vector<POINT> left;
  for (const POINT& p : cursor.opaque) {
    const int x = place.x + p.x, y = place.y + p.y;
    const bool underNew = x >= newPlace.x && x < newPlace.x + cursor.width && y >= newPlace.y &&
                          y < newPlace.y + cursor.height;
    if (!underNew && PixelAt(rgb, x, y) != PixelAt(without, x, y)) left.push_back(POINT{x, y});
  }
  return left;
}

TEST(SoftwareCursor, MovedBetweenFramesItLeavesNothingBehind) {
  // No session played: the player stands, so the map view keeps its place and only the info
  // line in the top-left corner changes, far from the cursor's path.
  FrameGame game(Options{{"SmoothCursor", "1"}}, Options{{"Play", "0"}});
  ASSERT_TRUE(game.Ready());
  const CursorPicture cursor = ReadCursorPicture(game.Folder());
  ASSERT_GT(cursor.opaque.size(), 100u);
  game.Activate();
  // The picture drawn without the cursor: the mouse off the picture, on the frame.
  MouseTo(game.Screen(kFrameX, kFrameY));
  Sleep(500);
  const std::vector<uint8_t> without = CapturePicture(game);
  // Steps along the picture's middle, each further than the cursor is wide.
  const POINT places[] = {{230, 260}, {290, 300}, {350, 250}, {420, 310}, {480, 270}};
  MouseTo(game.Screen(47 + places[0].x, 43 + places[0].y));
  POINT last = places[0];
  for (size_t step = 1; step < std::size(places); ++step) {
    const POINT place = places[step];
    SCOPED_TRACE("step to " + std::to_string(place.x) + "," + std::to_string(place.y));
    const POINT screen = game.Screen(47 + place.x, 43 + place.y);
    SetCursorPos(screen.x, screen.y);
    // The first picture that shows the cursor at its new place.
    std::vector<uint8_t> shown;
    bool found = false;
    for (int i = 0; i < 200 && !found; ++i) {
      shown = CapturePicture(game);
      found = CursorShownAt(shown, cursor, place);
    }
    ASSERT_TRUE(found) << "the cursor at its new place";
    const std::vector<POINT> left = LeftOver(shown, without, cursor, last, place);
    EXPECT_TRUE(left.empty()) << left.size() << " pixels of the old cursor, the first at "
                              << (left.empty() ? 0 : left[0].x) << ","
                              << (left.empty() ? 0 : left[0].y);
    last = place;
  }
  ASSERT_TRUE(game.CloseAndWait());
}

}  // namespace
