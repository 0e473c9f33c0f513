// The caption buttons' press-slide-release tracking on a real window, the commands their clicks
// send, and where the frame is placed on screens of different sizes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CaptionButtons.h"
#include "shell/MainFrame.h"

namespace {

// Feeds press, move and release points straight into a CCaptionButtonSet, with a real window
// behind it for the mouse capture, and compares the clicks this listener logs. A button is known
// by its index, the order in which it was added; the same index goes from the hit test through the
// listener to CCaptionCommandSender, which turns it into a system command. The frame's placement
// is checked separately, by arithmetic on screen sizes alone.
class RecordingListener final : public ICaptionButtonListener {
 public:
  void OnCaptionButton(int index) override { clicks.push_back(index); }
  std::vector<int> clicks;
};

// A plain window to capture the mouse with; the buttons draw onto it (without bitmaps).
class TestWindow {
 public:
  TestWindow() {
    m_Window = CreateWindowExA(0, "STATIC", "caption buttons", WS_POPUP | WS_VISIBLE, 10, 10, 894,
                               678, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  ~TestWindow() { DestroyWindow(m_Window); }
  HWND Get() const { return m_Window; }

 private:
  HWND m_Window = nullptr;
};

// The three buttons as the frame lays them out, 18 x 16 each.
void AddFrameButtons(CCaptionButtonSet& buttons) {
  // The order of these calls fixes the indices the tests rely on: 0 minimize, 1 maximize, 2 close.
  // Two-pixel gaps, such as x 808 and 809, belong to no button.
  buttons.Add(RECT{790, 23, 808, 39}, 237, 238);
  buttons.Add(RECT{810, 23, 828, 39}, 235, 236);
  buttons.Add(RECT{830, 23, 848, 39}, 233, 234);
}

TEST(CaptionButtonSet, HitTestFindsTheButtonUnderThePoint) {
  CCaptionButtonSet buttons;
  AddFrameButtons(buttons);
  buttons.Add(RECT{800, 35, 820, 50}, 1, 2);  // overlaps the first two: they win where they lie
  // Left and top edges count as inside, right and bottom edges as outside: x 807 hits button 0 but
  // 808 misses. At (805, 36) buttons 0 and 3 overlap and the earlier one is found; (809, 37) lies
  // in the gap, where only button 3 reaches.
  const struct {
    POINT point;
    int expected;
  } cases[] = {
      {{790, 23}, 0}, {{807, 38}, 0}, {{808, 30}, -1}, {{809, 30}, -1}, {{810, 30}, 1},
      {{830, 23}, 2}, {{847, 38}, 2}, {{848, 38}, -1}, {{840, 39}, -1}, {{840, 22}, -1},
      {{805, 36}, 0}, {{812, 37}, 1}, {{809, 37}, 3}, {{805, 45}, 3}, {{0, 0}, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(buttons.HitTest(c.point), c.expected) << c.point.x << "," << c.point.y;
}

struct MouseStep {
  char kind;  // 'd' down, 'm' move, 'u' up
  POINT point;
};

struct TrackingCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the list and hold
  // only letters, digits and underscores.
  const char* name;
  std::vector<MouseStep> steps;
  std::vector<int> clicks;
};

class CaptionTracking : public testing::TestWithParam<TrackingCase> {};

TEST_P(CaptionTracking, ClicksOnlyWhenReleasedOnThePressedButton) {
  // Declared before the button set, so the window is destroyed after the set that was attached to
  // it.
  TestWindow window;
  ASSERT_NE(window.Get(), nullptr);
  RecordingListener listener;
  CCaptionButtonSet buttons;
  AddFrameButtons(buttons);
  buttons.Attach(window.Get(), &listener);
  for (const MouseStep& step : GetParam().steps) {
    if (step.kind == 'd') buttons.OnMouseDown(step.point);
    if (step.kind == 'm') buttons.OnMouseMove(step.point);
    if (step.kind == 'u') buttons.OnMouseUp(step.point);
  }
  EXPECT_EQ(listener.clicks, GetParam().clicks);
  EXPECT_EQ(buttons.PressedIndex(), -1);
  EXPECT_FALSE(buttons.Tracking());
  // Every sequence must end with the capture given up, even one without a click; otherwise the
  // window would go on receiving mouse input meant for others.
  EXPECT_EQ(GetCapture(), nullptr);
  for (int index = 0; index < 3; ++index) EXPECT_EQ(buttons.State(index), kButtonNormal);
}

const POINT kOnClose{839, 31};
const POINT kOnMaximize{819, 31};
const POINT kOnMinimize{795, 30};
const POINT kOffButtons{600, 31};

// ReleasedOnAnotherButton has no move between press and release, so the release has to be judged
// by its own point and not by the state the last move left.
INSTANTIATE_TEST_SUITE_P(
    Frame, CaptionTracking,
    testing::Values(
        TrackingCase{"PressAndRelease", {{'d', kOnClose}, {'u', kOnClose}}, {2}},
        TrackingCase{"Minimize", {{'d', kOnMinimize}, {'u', kOnMinimize}}, {0}},
        TrackingCase{"Maximize", {{'d', kOnMaximize}, {'m', kOnMaximize}, {'u', kOnMaximize}},
                     {1}},
        TrackingCase{"SlideOffAndRelease",
                     {{'d', kOnClose}, {'m', kOffButtons}, {'u', kOffButtons}},
                     {}},
        TrackingCase{"SlideOffAndBack",
                     {{'d', kOnClose}, {'m', kOffButtons}, {'m', kOnClose}, {'u', kOnClose}},
                     {2}},
        TrackingCase{"ReleasedOnAnotherButton", {{'d', kOnClose}, {'u', kOnMaximize}}, {}},
        TrackingCase{"PressedOffButtons", {{'d', kOffButtons}, {'u', kOnClose}}, {}},
        TrackingCase{"ReleaseWithoutPress", {{'m', kOnClose}, {'u', kOnClose}}, {}}),
    [](const testing::TestParamInfo<TrackingCase>& info) { return std::string(info.param.name); });

TEST(CaptionButtonSet, PressedStateFollowsTheMouseWhileHeld) {
  TestWindow window;
  RecordingListener listener;
  CCaptionButtonSet buttons;
  AddFrameButtons(buttons);
  buttons.Attach(window.Get(), &listener);
  buttons.OnMouseDown(kOnClose);
  EXPECT_EQ(buttons.State(2), kButtonPressed);
  EXPECT_EQ(buttons.PressedIndex(), 2);
  // With the capture held, the window still gets the moves and the release when the pointer leaves
  // it.
  EXPECT_EQ(GetCapture(), window.Get());
  // Sliding off only changes how the button looks. The press itself is still remembered, which is
  // why coming back below presses it again without a new button-down.
  buttons.OnMouseMove(kOffButtons);
  EXPECT_EQ(buttons.State(2), kButtonNormal);
  buttons.OnMouseMove(kOnMaximize);  // another button: the pressed one stays released
  EXPECT_EQ(buttons.State(1), kButtonNormal);
  EXPECT_EQ(buttons.State(2), kButtonNormal);
  buttons.OnMouseMove(kOnClose);
  EXPECT_EQ(buttons.State(2), kButtonPressed);
  buttons.OnMouseUp(kOnClose);
  EXPECT_EQ(listener.clicks, std::vector<int>{2});
}

// Records the system commands the window receives.
std::vector<WPARAM> g_SysCommands;

LRESULT CALLBACK RecordSysCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND) {
    // The command is swallowed here because DefWindowProcA would carry it out: SC_CLOSE, the first
    // one sent, would destroy the window before the others arrived.
    g_SysCommands.push_back(wParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(CaptionCommandSender, SendsTheButtonsSystemCommand) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = RecordSysCommand;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "CaptionCommandTarget";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  g_SysCommands.clear();
  CCaptionCommandSender sender(window);
  // Indices 3 and -1 have no command and must add nothing to the record. No message loop runs
  // before the comparison, so the commands have to reach the window procedure during these calls.
  for (int index : {2, 0, 1, 3, -1}) sender.OnCaptionButton(index);
  EXPECT_EQ(g_SysCommands, (std::vector<WPARAM>{SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE}));
  DestroyWindow(window);
}

TEST(MainFrame, CentresOnTheScreenClampedAtZero) {
  const struct {
    int screenWidth, screenHeight;
    LONG x, y;
  } cases[] = {
      {1280, 1024, 193, 173},  // (1280 - 894) / 2, (1024 - 678) / 2
      {1024, 768, 65, 45},
      {800, 600, 0, 0},  // smaller than the frame: the top-left corner
      {1100, 600, 103, 0},
      {640, 900, 0, 111},
      {894, 678, 0, 0},
  };
  for (const auto& c : cases) {
    // Each axis is clamped by itself: on 1100 x 600, x is (1100 - 894) / 2 = 103, while y would be
    // (600 - 678) / 2 = -39 and becomes 0, which keeps the top of the frame on the screen.
    const POINT at = CentredPosition(c.screenWidth, c.screenHeight, 894, 678);
    EXPECT_EQ(at.x, c.x) << c.screenWidth << "x" << c.screenHeight;
    EXPECT_EQ(at.y, c.y) << c.screenWidth << "x" << c.screenHeight;
  }
}

}  // namespace
