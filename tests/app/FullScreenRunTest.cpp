// Full screen in the running game: F11, Alt+Enter and every maximize request reach the
// full-screen command, which asks the display for an 800 x 600 x 16 mode and tells the scene
// the state. Xvfb offers no such mode, so the window stays where it was, never zoomed.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "tests/e2e/GameRun.h"
#include "tests/support/GameFolder.h"

using e2e::AccessCodeArgs;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

namespace {

// A started game whose modules record what they are told (the scene's notifications).
class FullScreenGame {
 public:
  FullScreenGame() : m_Folder(DistFolder(), true), m_Run(m_Folder) {
    testsupport::UseRecordingModules(m_Folder.Path());
    const bool started = m_Run.Start(AccessCodeArgs());
    if (!started || !WaitFor("Log\\trace.txt", "finish zunoaccount client Create", 1, 30000))
      return;
    for (int i = 0; i < 100 && m_Window == nullptr; ++i, Sleep(50))
      m_Window = testsupport::FindWindowTitled(m_Run.Process().ProcessId(), "ZunoOrvia");
  }

  HWND Window() const { return m_Window; }
  GameRun& Run() { return m_Run; }
  std::string Read(const char* file) const { return m_Folder.Read(file); }
  // Waits until file holds text count times.
  bool WaitFor(const char* file, const std::string& text, int count, int timeoutMs = 10000) const {
    for (int waited = 0; waited < timeoutMs; waited += 100, Sleep(100))
      if (testsupport::CountOf(Read(file), text) >= count) return true;
    return false;
  }
  void Activate() const {
    SetForegroundWindow(m_Window);
    Sleep(300);
  }
  RECT Place() const {
    RECT rect{};
    GetWindowRect(m_Window, &rect);
    return rect;
  }

 private:
  GameFolder m_Folder;
  GameRun m_Run;
  HWND m_Window = nullptr;
};

void Keys(std::initializer_list<std::pair<WORD, bool>> strokes) {
  for (const auto& [key, down] : strokes) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
  }
  Sleep(300);
}

// A left click at point (window coordinates) of window.
void Click(HWND window, POINT point) {
  RECT place{};
  GetWindowRect(window, &place);
  SetCursorPos(place.left + point.x, place.top + point.y);
  Sleep(100);
  for (DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
    Sleep(100);
  }
}

// Every way of asking for full screen toggles it through the command, which finds no
// 800 x 600 x 16 mode here: each tells the scene the state, and the window keeps its place and
// size, never zoomed.
TEST(FullScreenRun, EveryRequestAsksForTheModeAndLeavesTheWindowInPlace) {
  FullScreenGame game;
  ASSERT_NE(game.Window(), nullptr) << game.Read("Log\\trace.txt");
  game.Activate();
  const RECT before = game.Place();
  const HWND window = game.Window();
  const struct {
    const char* name;
    std::function<void()> request;
  } requests[] = {
      {"F11", [] { Keys({{VK_F11, true}, {VK_F11, false}}); }},
      {"Alt+Enter",
       [] { Keys({{VK_MENU, true}, {VK_RETURN, true}, {VK_RETURN, false}, {VK_MENU, false}}); }},
      {"maximize button", [window] { Click(window, POINT{819, 31}); }},
      {"maximize command", [window] { PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0); }},
      {"maximize command again",
       [window] { PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0); }},
      {"maximized from outside", [window] { ShowWindow(window, SW_MAXIMIZE); }},
      {"maximize command while minimized",
       [window] {
         SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
         PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
       }},
  };
  const std::string notice = "notify Realm 183 4 0";
  int count = 0;
  for (const auto& r : requests) {
    SCOPED_TRACE(r.name);
    game.Activate();
    r.request();
    ASSERT_TRUE(game.WaitFor("modules.log", notice, ++count)) << game.Read("modules.log");
    Sleep(200);
    EXPECT_EQ(testsupport::CountOf(game.Read("modules.log"), notice), count);
    const RECT after = game.Place();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, 894);
    EXPECT_EQ(after.bottom - after.top, 678);
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_FALSE(IsIconic(window));
  }
  const std::string trace = game.Read("Log\\trace.txt");
  EXPECT_EQ(testsupport::CountOf(trace, "OriginFreq = "), count) << trace;
  EXPECT_EQ(trace.find("DEVMODE = "), std::string::npos) << trace;
  ASSERT_TRUE(game.Run().CloseAndWait());
}

}  // namespace
