// The software cursor with the real canvas library and the toolkit's real cursor (its built-in
// arrow): what lies under the cursor is saved on each frame and put back when the cursor moves
// between frames, so the frame then equals one drawn with the cursor only at its new place, and
// the window shows that.
#include "shell/CursorDrawer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "host/Global.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/XCursor.h"
#include "sdk/XDesktop.h"
#include "shell/ShellState.h"
#include "tests/support/TestWindow.h"

namespace {

// An 800 x 600 canvas of the canvas library with its surface, released with the object.
class Frame {
 public:
  Frame() {
    TheGlobal().Easel().CreateCanvas(nullptr, &m_Canvas);
    TheGlobal().Easel().CreateBitmap(&m_Surface);
    if (m_Canvas == nullptr || m_Surface == nullptr) return;
    m_Surface->SetSize(kGamePictureWidth, kGamePictureHeight);
    m_Canvas->AttachSurface(m_Surface);
  }
  ~Frame() {
    if (m_Canvas != nullptr) m_Canvas->Release();
    if (m_Surface != nullptr) m_Surface->Release();
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  bool Made() const { return m_Canvas != nullptr && m_Surface != nullptr; }
  ICanvas* Canvas() const { return m_Canvas; }
  // A picture with a distinct colour at every place of a 64 x 64 block.
  void PaintScene() {
    for (int32_t y = 0; y < kGamePictureHeight; ++y) {
      uint16_t* row = m_Canvas->GetRowBits(y);
      for (int32_t x = 0; x < kGamePictureWidth; ++x)
        row[x] = static_cast<uint16_t>(((y & 63) << 10 | (x & 63) << 4 | 5) ^ 0x5A5A);
    }
  }
  uint16_t At(int32_t x, int32_t y) const { return m_Canvas->GetRowBits(y)[x]; }

 private:
  ICanvas* m_Canvas = nullptr;
  IBitmap* m_Surface = nullptr;
};

// The scene with the toolkit's cursor drawn at (x, y) only.
void DrawReference(Frame& reference, POINT at) {
  reference.PaintScene();
  XCursor* cursor = XDesktop::GetInstance()->GetCurrentCursor();
  cursor->SetPosition(at.x, at.y);
  cursor->DrawOn(reference.Canvas());
}

// The places where two frames differ, at most a few of them described.
int32_t Differences(const Frame& seen, const Frame& expected, std::string* where) {
  int32_t count = 0;
  for (int32_t y = 0; y < kGamePictureHeight; ++y)
    for (int32_t x = 0; x < kGamePictureWidth; ++x)
      if (seen.At(x, y) != expected.At(x, y) && count++ < 4)
        *where += " " + std::to_string(x) + "," + std::to_string(y);
  return count;
}

// The window's pixel at client (x, y) as 5-6-5.
uint16_t WindowPixel(HWND window, int32_t x, int32_t y) {
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return static_cast<uint16_t>((GetRValue(colour) >> 3) << 11 | (GetGValue(colour) >> 2) << 5 |
                               GetBValue(colour) >> 3);
}

class CursorDrawerOnEasel : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_Window.Handle(), nullptr);
    SetForegroundWindow(m_Window.Handle());
    ASSERT_TRUE(m_Drawer.Create(nullptr, m_Window.Handle())) << "the save-under bitmap";
    ASSERT_TRUE(m_Frame.Made() && m_Reference.Made());
    InputActiveFlag() = 1;
    m_Drawer.EnableBetweenFrames(1);
  }
  void TearDown() override {
    m_Drawer.Reset();
    InputActiveFlag() = 0;
  }
  void MoveMouseTo(POINT at) const {
    ASSERT_TRUE(testsupport::PutMouseAt(m_Window.Handle(), at)) << at.x << "," << at.y;
  }

  testsupport::TestWindow m_Window{"CursorDrawerEaselWindow", DefWindowProcA, 40, 30,
                                   kGamePictureWidth, kGamePictureHeight};
  CCursorDrawer m_Drawer;
  Frame m_Frame;
  Frame m_Reference;
};

TEST_F(CursorDrawerOnEasel, AFrameHoldsTheCursorOnceAtTheMouse) {
  const POINT at{223, 187};
  MoveMouseTo(at);
  m_Frame.PaintScene();
  m_Drawer.SetTarget(m_Frame.Canvas());
  m_Drawer.DrawOnFrame(m_Frame.Canvas());
  DrawReference(m_Reference, at);
  std::string where;
  EXPECT_EQ(Differences(m_Frame, m_Reference, &where), 0) << where;
}

TEST_F(CursorDrawerOnEasel, MovesBetweenFramesLeaveNoPixelOfTheOldCursor) {
  POINT at{300, 250};
  MoveMouseTo(at);
  m_Frame.PaintScene();
  m_Drawer.SetTarget(m_Frame.Canvas());
  m_Drawer.DrawOnFrame(m_Frame.Canvas());
  m_Drawer.Present(m_Frame.Canvas());
  // Steps of a few pixels (boxes overlapping), a jump, and into the bottom-right corner.
  const POINT steps[] = {{304, 253}, {309, 251}, {306, 262}, {520, 90}, {795, 590}, {800, 600}};
  for (const POINT& step : steps) {
    MoveMouseTo(step);
    m_Drawer.MoveBetweenFrames();
    DrawReference(m_Reference, step);
    std::string where;
    EXPECT_EQ(Differences(m_Frame, m_Reference, &where), 0)
        << "after the move to " << step.x << "," << step.y << ":" << where;
    // The window shows the cursor at its new place and the scene where it was.
    for (const POINT& probe : {POINT{at.x + 3, at.y + 8}, POINT{step.x + 2, step.y + 6}}) {
      if (probe.x >= kGamePictureWidth || probe.y >= kGamePictureHeight) continue;
      EXPECT_EQ(WindowPixel(m_Window.Handle(), probe.x, probe.y),
                m_Reference.At(probe.x, probe.y))
          << "window at " << probe.x << "," << probe.y << " after the move to " << step.x << ","
          << step.y;
    }
    at = step;
  }
}

TEST_F(CursorDrawerOnEasel, AFrameWithoutTheCursorIsLeftAlone) {
  MoveMouseTo(POINT{150, 120});
  m_Frame.PaintScene();
  m_Drawer.SetTarget(m_Frame.Canvas());
  m_Drawer.DrawOnFrame(m_Frame.Canvas());
  // The canvas is drawn again for a frame without the cursor (the mouse is over the chat
  // window) while the cursor thread runs.
  m_Drawer.ForgetTarget();
  m_Frame.PaintScene();
  m_Reference.PaintScene();
  MoveMouseTo(POINT{170, 140});
  m_Drawer.MoveBetweenFrames();
  std::string where;
  EXPECT_EQ(Differences(m_Frame, m_Reference, &where), 0) << where;
}

}  // namespace
