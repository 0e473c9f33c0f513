// The game application's frame tick on services of the test's own and two recording canvases:
// the canvases' swap and what the registry and the toolkit are given after each frame, the
// cursor left out while the mouse is over the independent chat window, and the rotating info
// line's texts and colours.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/FramePainter.h"
#include "app/GameApp.h"
#include "app/InfoLine.h"
#include "sdk/IGameApp.h"
#include "tests/app/TestAppServices.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/TestWindow.h"

namespace {

using namespace apptest;

constexpr Colour565 kNoticeColour = 0xF81F;

class GameFrame : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(services.window, nullptr); }

  // Moves the axis a frame interval on and ticks until one more frame was presented.
  void RunOneFrame() {
    const size_t before = services.mainCanvases.size();
    for (int tick = 0; tick < 20 && services.mainCanvases.size() == before; ++tick) {
      services.frameAxis.Advance(40);
      app.Tick();
    }
    ASSERT_EQ(services.mainCanvases.size(), before + 1) << "one frame per tick";
  }
  // Draws entry's last info line: the axis past its display time, the next draw shows the next.
  void ShowUntilTimeIsUp(int32_t entry) {
    services.frameAxis.Advance(CInfoLine::DisplayTime(entry) + 1);
    app.DrawInfoLine();
  }
  // Puts the mouse at (x, y) of the main window's client area.
  void MoveMouseTo(int32_t x, int32_t y) const {
    ASSERT_TRUE(testsupport::PutMouseAt(services.window, POINT{x, y})) << x << "," << y;
  }
  // What the cursor drew on canvas: the frame itself only clears and writes the info line.
  static size_t CursorDrawings(const RecordingCanvas& canvas) {
    return canvas.fills.size() + canvas.blits.size();
  }

  TestServices services;
  RecordingCanvas first;
  RecordingCanvas second;
  CGameApp app{services, &first, &second};
};

TEST_F(GameFrame, EachFrameIsHandedOnAndTheOtherCanvasDrawsTheNext) {
  services.mapView.secondState = 0;  // no statistics panel
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    RunOneFrame();
    RecordingCanvas& drawn = frame % 2 == 0 ? first : second;
    RecordingCanvas& next = frame % 2 == 0 ? second : first;
    // The registry's main canvas is the finished frame; the toolkit draws on the other one.
    EXPECT_EQ(services.mainCanvases.back(), &drawn);
    EXPECT_EQ(services.desktopCanvases.back(), &next);
    EXPECT_EQ(services.desktopCanvases.size(), services.mainCanvases.size());
    // Only the finished frame was presented, once, whole.
    ASSERT_EQ(drawn.copiesToDc.size(), static_cast<size_t>(frame / 2 + 1));
    EXPECT_EQ(next.copiesToDc.size(), static_cast<size_t>((frame + 1) / 2));
    EXPECT_EQ(drawn.copiesToDc.back().width, 800);
    EXPECT_EQ(drawn.copiesToDc.back().height, 600);
  }
  EXPECT_EQ(services.frameAxis.Checks(), 4) << "the timers are checked once per frame";
}

TEST_F(GameFrame, TheCursorIsLeftOutOnlyWhileTheMouseIsOverTheIndependentChatWindow) {
  struct Case {
    const char* name;
    int32_t independentStyle;
    bool mouseInChat;
    bool cursorDrawn;
  };
  const Case cases[] = {
      {"independent, mouse over it", 1, true, false},
      {"independent, mouse on the game", 1, false, true},
      {"docked, mouse over the chat", 0, true, true},
  };
  MoveMouseTo(333, 222);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.chat.SetIndependentStyle(c.independentStyle);
    services.chat.SetInIndependentChat(c.mouseInChat);
    // Two frames: one on each canvas, so the check sees a freshly drawn one either way.
    RunOneFrame();
    RunOneFrame();
    RecordingCanvas& canvas = services.mainCanvases.back() == &first ? first : second;
    EXPECT_EQ(CursorDrawings(canvas) > 0, c.cursorDrawn);
    first.fills.clear();
    first.blits.clear();
    second.fills.clear();
    second.blits.clear();
  }
}

TEST_F(GameFrame, OnlyTheNoticeEntryTakesTheNoticeColour) {
  ASSERT_EQ(app.OnCommand(kCommandTitleText, reinterpret_cast<uintptr_t>("Title Seven"), 0), -1);
  ASSERT_EQ(app.OnCommand(kCommandPing, 87, 0), -1);
  ASSERT_EQ(app.OnCommand(kCommandPlayTimeNotice, reinterpret_cast<uintptr_t>("剩余时长2小时,明天"),
                          kNoticeColour),
            -1);
  const std::string notice = app.GetNoticeText();
  ASSERT_FALSE(notice.empty());
  struct Case {
    int32_t entry;
    const char* text;  // null: the clock's text (not fixed)
    Colour565 colour;
  };
  // There is no version text: the version entry shows the title.
  const Case cases[] = {{kInfoVersion, "Title Seven", kInfoLineColour},
                        {kInfoTitle, "Title Seven", kInfoLineColour},
                        {kInfoClock, nullptr, kInfoLineColour},
                        {kInfoPing, "Ping: 87", kInfoLineColour},
                        {kInfoNotice, notice.c_str(), kNoticeColour}};
  services.frameAxis.Set(1000);
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.entry));
    first.surface.texts.clear();
    app.DrawInfoLine();
    ASSERT_EQ(first.surface.texts.size(), 1u);
    const TextCall& text = first.surface.texts[0];
    if (c.text != nullptr) EXPECT_EQ(text.text, c.text);
    else EXPECT_EQ(text.text.size(), std::string("2026.12.19 05:30:00").size()) << text.text;
    EXPECT_EQ(text.colour, c.colour);
    EXPECT_EQ(text.font, services.SecondFont());
    ShowUntilTimeIsUp(c.entry);
  }

  // With the notice gone its entry shows the title, in the info line's own colour.
  ASSERT_EQ(app.OnCommand(kCommandPlayTimeNotice, 0, kNoticeColour), -1);
  for (int32_t entry = kInfoVersion; entry < kInfoNotice; ++entry) {
    app.DrawInfoLine();
    ShowUntilTimeIsUp(entry);
  }
  first.surface.texts.clear();
  app.DrawInfoLine();
  ASSERT_EQ(first.surface.texts.size(), 1u);
  EXPECT_EQ(first.surface.texts[0].text, "Title Seven");
  EXPECT_EQ(first.surface.texts[0].colour, kInfoLineColour);
}

}  // namespace
