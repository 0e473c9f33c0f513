// The software cursor's presentation switch and its between-frames pass, on a window of the
// test's own and a recording canvas (the toolkit's real cursor draws on it).
#include "shell/CursorDrawer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "host/Presentation.h"
#include "shell/ShellState.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/TestWindow.h"

namespace {

// A plain visible 800 x 600 window for the drawer to present to.
class PictureWindow : public testsupport::TestWindow {
 public:
  PictureWindow()
      : TestWindow("CursorDrawerTestWindow", DefWindowProcA, 60, 40, kGamePictureWidth,
                   kGamePictureHeight) {}
  // Puts the mouse at (x, y) of the window's client area.
  void MoveMouseTo(int32_t x, int32_t y) const {
    ASSERT_TRUE(testsupport::PutMouseAt(Handle(), POINT{x, y})) << x << "," << y;
  }
};

class CursorDrawer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_Window.Handle(), nullptr);
    m_Drawer.Create(nullptr, m_Window.Handle());
    InputActiveFlag() = 1;
  }
  void TearDown() override {
    m_Drawer.Reset();
    InputActiveFlag() = 0;
  }

  PictureWindow m_Window;
  CCursorDrawer m_Drawer;
};

TEST_F(CursorDrawer, PresentsTheWholePictureUnlessPresentationIsOff) {
  RecordingCanvas frame;
  m_Drawer.Present(&frame);
  ASSERT_EQ(frame.copiesToDc.size(), 1u);
  const DcCopyCall& copy = frame.copiesToDc[0];
  EXPECT_TRUE(copy.x == 0 && copy.y == 0 && copy.sourceX == 0 && copy.sourceY == 0);
  EXPECT_EQ(copy.width, 800);
  EXPECT_EQ(copy.height, 600);

  // Switched off, the window keeps its last picture: nothing more is copied, nor moved.
  m_Drawer.EnablePresentation(0);
  m_Drawer.Present(&frame);
  m_Drawer.EnableBetweenFrames(1);
  m_Drawer.SetTarget(&frame);
  m_Window.MoveMouseTo(300, 200);
  m_Drawer.MoveBetweenFrames();
  EXPECT_EQ(frame.copiesToDc.size(), 1u);
  EXPECT_EQ(frame.fills.size() + frame.blits.size(), 0u);
  EXPECT_EQ(presentation::Flag(), 0);

  m_Drawer.EnablePresentation(1);
  m_Drawer.Present(&frame);
  EXPECT_EQ(frame.copiesToDc.size(), 2u);
}

TEST_F(CursorDrawer, BetweenFramesOnlyAMovedMouseIsDrawnAndPresented) {
  RecordingCanvas frame;
  m_Drawer.EnableBetweenFrames(1);
  m_Drawer.SetTarget(&frame);
  m_Window.MoveMouseTo(320, 240);
  m_Drawer.MoveBetweenFrames();
  const size_t drawn = frame.fills.size() + frame.blits.size();
  ASSERT_GT(drawn, 0u) << "the cursor was drawn at its new place";
  ASSERT_EQ(frame.copiesToDc.size(), 1u);
  // Only the cursor's box is presented (the old box was empty), where the mouse is.
  const DcCopyCall box = frame.copiesToDc[0];
  EXPECT_LE(box.x, 320);
  EXPECT_LE(box.y, 240);
  EXPECT_GT(box.x + box.width, 320);
  EXPECT_GT(box.y + box.height, 240);
  EXPECT_LT(box.width, 100);
  EXPECT_LT(box.height, 100);

  // The mouse stands still: no drawing, no presentation.
  for (int pass = 0; pass < 5; ++pass) m_Drawer.MoveBetweenFrames();
  EXPECT_EQ(frame.fills.size() + frame.blits.size(), drawn);
  EXPECT_EQ(frame.copiesToDc.size(), 1u);

  // Moved again: the union of the old and the new box is presented.
  m_Window.MoveMouseTo(360, 260);
  m_Drawer.MoveBetweenFrames();
  ASSERT_EQ(frame.copiesToDc.size(), 2u);
  const DcCopyCall both = frame.copiesToDc[1];
  EXPECT_EQ(both.x, box.x);
  EXPECT_EQ(both.y, box.y);
  EXPECT_EQ(both.width, box.width + 40);
  EXPECT_EQ(both.height, box.height + 20);
}

TEST_F(CursorDrawer, BetweenFramesStaysOffUntilSwitchedOnAndWhileInactive) {
  RecordingCanvas frame;
  m_Drawer.SetTarget(&frame);
  m_Window.MoveMouseTo(100, 100);
  m_Drawer.MoveBetweenFrames();
  EXPECT_TRUE(frame.copiesToDc.empty()) << "the switch starts off";
  m_Drawer.EnableBetweenFrames(1);
  InputActiveFlag() = 0;
  m_Drawer.MoveBetweenFrames();
  EXPECT_TRUE(frame.copiesToDc.empty()) << "the game does not accept input";
  InputActiveFlag() = 1;
  m_Drawer.MoveBetweenFrames();
  EXPECT_EQ(frame.copiesToDc.size(), 1u);
}

}  // namespace
