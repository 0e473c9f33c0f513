// The display mode on display settings of the test's own (Xvfb offers no modes to switch to):
// the refresh-rate rules, the trace lines, the window's place in both directions and the
// desktop's mode restored when the object ends in full screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "diag/TraceHelper.h"
#include "shell/DisplayMode.h"
#include "tools/dataload/RecordingLogbook.h"
#include "tests/support/TestWindow.h"

namespace {

// Runs CDisplayMode against a fake IDisplaySettings that serves one desktop mode and a fixed mode
// list, and records each change asked for. A test builds the fake, wraps it in a TracedDisplay,
// calls SwitchTo or Toggle, then checks the recorded changes, the trace lines and, for Toggle, the
// rectangle of a real window. The fake must outlive the display object, because that object's
// destructor can still ask for a change.
struct ModeSpec {
  DWORD width, height, bits, frequency;
  DWORD tag = 0;  // carried in dmDisplayFlags to tell modes of equal size apart
};

// dmFields leaves out the orientation bit on purpose: when the bit shows up in a recorded change,
// the switch itself has set it.
DEVMODEA MakeMode(const ModeSpec& spec) {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  mode.dmPelsWidth = spec.width;
  mode.dmPelsHeight = spec.height;
  mode.dmBitsPerPel = spec.bits;
  mode.dmDisplayFrequency = spec.frequency;
  mode.dmDisplayFlags = spec.tag;
  mode.dmDisplayOrientation = 3;  // a rotated mode: the switch must ask for the default
  return mode;
}

// Holds a copy of the mode, since the pointer handed to Change is only the caller's record.
struct ChangeCall {
  DEVMODEA mode;
  DWORD flags;
};

class FakeDisplaySettings final : public IDisplaySettings {
 public:
  FakeDisplaySettings(ModeSpec desktop, std::vector<ModeSpec> modes)
      : m_Desktop(desktop), m_Modes(std::move(modes)) {}

  // ENUM_CURRENT_SETTINGS is the highest DWORD value, so it has to be tested before the range
  // check, which would otherwise reject it as an index past the end.
  bool Enumerate(DWORD index, DEVMODEA* mode) override {
    // Taken before the record is overwritten, so it shows the size the caller filled in.
    sizesSeen.push_back(mode->dmSize);
    if (index == ENUM_CURRENT_SETTINGS) {
      fieldsBeforeCurrent = mode->dmFields;
      *mode = MakeMode(m_Desktop);
      return true;
    }
    // The false after the last mode is what ends the caller's walk through the list.
    if (index >= m_Modes.size()) return false;
    *mode = MakeMode(m_Modes[index]);
    return true;
  }
  bool Change(DEVMODEA* mode, DWORD flags) override {
    // Recorded before the result is known, so a refused change counts as well.
    changes.push_back({*mode, flags});
    return changeSucceeds;
  }

  std::vector<ChangeCall> changes;
  std::vector<WORD> sizesSeen;
  DWORD fieldsBeforeCurrent = 0;
  bool changeSucceeds = true;

 private:
  ModeSpec m_Desktop;
  std::vector<ModeSpec> m_Modes;
};

// A display mode whose lines go to a recording trace service.
struct TracedDisplay {
  // The log is attached before the display mode exists, so nothing it traces can be missed.
  explicit TracedDisplay(FakeDisplaySettings& settings) {
    trace.Attach(&log);
    mode = std::make_unique<CDisplayMode>(settings, &trace);
  }
  CRecordingLogbook log;
  ITraceHelper trace;
  // Declared last and so destroyed first: the display mode's destructor still finds the trace and
  // the log alive.
  std::unique_ptr<CDisplayMode> mode;
};

constexpr ModeSpec kDesktop60{1280, 1024, 32, 60};
constexpr ModeSpec kDesktop0Hz{1280, 1024, 32, 0};

TEST(DisplayMode, ReadsTheDesktopModeWithTheUsedRecordSize) {
  FakeDisplaySettings settings(kDesktop60, {});
  TracedDisplay display(settings);
  ASSERT_FALSE(settings.sizesSeen.empty());
  // No method has been called yet, so this first query comes from the constructor. 156 is the size
  // of DEVMODEA.
  EXPECT_EQ(settings.sizesSeen[0], 156);
  EXPECT_EQ(settings.fieldsBeforeCurrent,
            static_cast<DWORD>(DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY));
  EXPECT_EQ(display.mode->DesktopMode().dmPelsWidth, 1280u);
  EXPECT_EQ(display.mode->DesktopMode().dmDisplayFrequency, 60u);
  EXPECT_EQ(display.mode->IsFullScreen(), 0);
}

// chosenFrequency is the rate sent with the change, which can differ from the listed one;
// chosenTag tells which list entry won.
struct RateCase {
  const char* name;
  ModeSpec desktop;
  std::vector<ModeSpec> modes;
  DWORD chosenFrequency;
  DWORD chosenTag;
};

TEST(DisplayMode, ChoosesTheFastestMatchingModeWithinTheDesktopRate) {
  // In the first case 75 is above the desktop's 60, 56 is slower, tag 4 has the wrong depth and
  // tag 5 the wrong size, which leaves tag 2. In the third case the listed 0 passes the limit of
  // 60 and is then sent as 75.
  const RateCase cases[] = {
      {"60 Hz desktop stays at 60 though 75 exists",
       kDesktop60,
       {{800, 600, 16, 75, 1}, {800, 600, 16, 60, 2}, {800, 600, 16, 56, 3}, {800, 600, 32, 60, 4},
        {1024, 768, 16, 60, 5}},
       60,
       2},
      {"0 Hz desktop allows up to the fallback 75",
       kDesktop0Hz,
       {{800, 600, 16, 60, 1}, {800, 600, 16, 85, 2}, {800, 600, 16, 75, 3}},
       75,
       3},
      {"a mode without a rate gets the fallback",
       kDesktop60,
       {{800, 600, 16, 0, 7}},
       75,
       7},
      {"of equal rates the later mode wins",
       kDesktop60,
       {{800, 600, 16, 60, 1}, {800, 600, 16, 60, 2}, {800, 600, 16, 50, 3}},
       60,
       2},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDisplaySettings settings(c.desktop, c.modes);
    TracedDisplay display(settings);
    // The last argument is the fallback rate: the limit when the desktop reports 0, and the rate
    // sent when the chosen mode has none. It doesn't raise the limit of a 60 Hz desktop.
    EXPECT_EQ(display.mode->SwitchTo(800, 600, 16, 75), 1);
    ASSERT_EQ(settings.changes.size(), 1u);
    const ChangeCall& change = settings.changes[0];
    EXPECT_EQ(change.flags, static_cast<DWORD>(CDS_FULLSCREEN));
    EXPECT_EQ(change.mode.dmPelsWidth, 800u);
    EXPECT_EQ(change.mode.dmPelsHeight, 600u);
    EXPECT_EQ(change.mode.dmBitsPerPel, 16u);
    EXPECT_EQ(change.mode.dmDisplayFrequency, c.chosenFrequency);
    EXPECT_EQ(change.mode.dmDisplayFlags, c.chosenTag);
    EXPECT_EQ(change.mode.dmDisplayOrientation, 0u);
    // An orientation of 0 only counts as a request when its field bit is set too.
    EXPECT_NE(change.mode.dmFields & DM_DISPLAYORIENTATION, 0u);
  }
}

TEST(DisplayMode, TracesTheDesktopRateEveryMatchingModeAndTheChoice) {
  FakeDisplaySettings settings(
      kDesktop60, {{800, 600, 16, 75}, {640, 480, 16, 60}, {800, 600, 16, 60}, {800, 600, 16, 0}});
  TracedDisplay display(settings);
  ASSERT_EQ(display.mode->SwitchTo(800, 600, 16, 72), 1);
  // A mode of the right size and depth gets a line, and a second one if its rate is within the
  // limit: 75 gets one, 60 and 0 get two, 640*480 none. The 0 Hz mode comes last but isn't faster,
  // so 60 stays the choice.
  const std::vector<std::string> expected = {
      "OriginFreq = 60",          "800*600*16 75",
      "800*600*16 60",            "TestMode Ok! 800*600*16 60",
      "800*600*16 0",             "TestMode Ok! 800*600*16 0",
      "DEVMODE = 800*600*16 60"};
  EXPECT_EQ(display.log.Lines(), expected);
}

TEST(DisplayMode, NoQualifyingModeOrARefusedSwitchChangesNothing) {
  // Each mode fails one test: depth, size, then rate. Only the last matches in size and depth, so
  // it alone leaves a trace line.
  FakeDisplaySettings missing(kDesktop60, {{800, 600, 32, 60}, {1024, 768, 16, 60}, {800, 600, 16, 75}});
  TracedDisplay noMode(missing);
  EXPECT_EQ(noMode.mode->SwitchTo(800, 600, 16, 75), 0);
  EXPECT_TRUE(missing.changes.empty());
  EXPECT_EQ(noMode.log.Lines(), (std::vector<std::string>{"OriginFreq = 60", "800*600*16 75"}));

  FakeDisplaySettings refusing(kDesktop60, {{800, 600, 16, 60}});
  refusing.changeSucceeds = false;
  TracedDisplay refused(refusing);
  EXPECT_EQ(refused.mode->SwitchTo(800, 600, 16, 75), 0);
  // One request and no second try; the choice is traced even though the change is refused.
  EXPECT_EQ(refusing.changes.size(), 1u);
  EXPECT_EQ(refused.log.Lines().back(), "DEVMODE = 800*600*16 60");
}

// A popup window with the game's frame borders (47 left, 43 top, 47 right, 35 bottom).
LRESULT CALLBACK FramedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The rectangle comes in as the window's and leaves as the client area: 894 - 47 - 47 = 800 and
  // 678 - 43 - 35 = 600. DefWindowProcA is left out here, as it would work out a frame of its own.
  if (message == WM_NCCALCSIZE) {
    // Creation passes the rectangle alone, later changes the full parameters.
    RECT& proposed = wParam != 0 ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                 : *reinterpret_cast<RECT*>(lParam);
    proposed.left += 47;
    proposed.top += 43;
    proposed.right -= 47;
    proposed.bottom -= 35;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The window the display mode moves: 894 x 678 with the frame's borders around its client area.
class FramedWindow : public testsupport::TestWindow {
 public:
  FramedWindow() : TestWindow("DisplayModeTestWindow", FramedWindowProc, 13, 29, 894, 678) {}
};

// The size is checked with the place, because a toggle must move the window without resizing it.
void ExpectPlace(const RECT& rect, LONG left, LONG top) {
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.right - rect.left, 894);
  EXPECT_EQ(rect.bottom - rect.top, 678);
}

TEST(DisplayModeToggle, FullScreenPutsTheClientAreaOnTheOriginAndBackCentresTheWindow) {
  FramedWindow window;
  ASSERT_NE(window.Handle(), nullptr);
  FakeDisplaySettings settings(kDesktop60, {{800, 600, 16, 60}});
  TracedDisplay display(settings);

  // Toggle returns the state after the call: 0 for full screen, 1 for windowed.
  EXPECT_EQ(display.mode->Toggle(window.Handle(), 800, 600, 16, 75), 0);
  EXPECT_EQ(display.mode->IsFullScreen(), 1);
  // With the corner at (-47, -43) the borders lie off the screen and the client area starts at (0,
  // 0).
  ExpectPlace(window.Rect(), -47, -43);

  EXPECT_EQ(display.mode->Toggle(window.Handle(), 800, 600, 16, 75), 1);
  EXPECT_EQ(display.mode->IsFullScreen(), 0);
  ASSERT_EQ(settings.changes.size(), 2u);
  EXPECT_EQ(settings.changes[1].flags, static_cast<DWORD>(CDS_FULLSCREEN));
  EXPECT_EQ(settings.changes[1].mode.dmPelsWidth, 1280u);
  EXPECT_EQ(settings.changes[1].mode.dmBitsPerPel, 32u);
  EXPECT_EQ(settings.changes[1].mode.dmDisplayFrequency, 60u);
  // The fake never changes the real screen, so the centre follows from its real size: 1280 x 1024
  // would give (193, 173).
  ExpectPlace(window.Rect(), (GetSystemMetrics(SM_CXSCREEN) - 894) / 2,
              (GetSystemMetrics(SM_CYSCREEN) - 678) / 2);
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
}

TEST(DisplayModeToggle, AFailedSwitchInEitherDirectionLeavesWindowAndState) {
  FramedWindow window;
  FakeDisplaySettings noMode(kDesktop60, {{800, 600, 32, 60}});
  TracedDisplay withoutMode(noMode);
  // The only mode has 32 bits, so the switch finds nothing and the result stays 1, still windowed.
  EXPECT_EQ(withoutMode.mode->Toggle(window.Handle(), 800, 600, 16, 75), 1);
  EXPECT_EQ(withoutMode.mode->IsFullScreen(), 0);
  ExpectPlace(window.Rect(), 13, 29);

  FakeDisplaySettings settings(kDesktop60, {{800, 600, 16, 60}});
  TracedDisplay display(settings);
  ASSERT_EQ(display.mode->Toggle(window.Handle(), 800, 600, 16, 75), 0);
  // Refused only from here on, so that entering full screen works and the way back fails.
  settings.changeSucceeds = false;
  EXPECT_EQ(display.mode->Toggle(window.Handle(), 800, 600, 16, 75), 0);
  EXPECT_EQ(display.mode->IsFullScreen(), 1);
  ExpectPlace(window.Rect(), -47, -43);
}

TEST(DisplayMode, EndingInFullScreenRestoresTheDesktopModeAndWindowedEndsQuietly) {
  FakeDisplaySettings settings(kDesktop60, {{800, 600, 16, 60}});
  {
    TracedDisplay display(settings);
    // Declared after the display, so the window is destroyed first and the desktop's mode is
    // restored without it.
    FramedWindow window;
    ASSERT_EQ(display.mode->Toggle(window.Handle(), 800, 600, 16, 75), 0);
    ASSERT_EQ(settings.changes.size(), 1u);
  }
  // The second change can only come from the destructor, as there was one before the block ended.
  ASSERT_EQ(settings.changes.size(), 2u);
  EXPECT_EQ(settings.changes[1].flags, static_cast<DWORD>(CDS_FULLSCREEN));
  EXPECT_EQ(settings.changes[1].mode.dmPelsWidth, 1280u);
  EXPECT_EQ(settings.changes[1].mode.dmPelsHeight, 1024u);
  EXPECT_EQ(settings.changes[1].mode.dmDisplayFrequency, 60u);

  FakeDisplaySettings windowed(kDesktop60, {{800, 600, 16, 60}});
  { TracedDisplay display(windowed); }
  EXPECT_TRUE(windowed.changes.empty());
}

}  // namespace
