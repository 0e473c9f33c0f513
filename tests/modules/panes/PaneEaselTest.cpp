// The desktop drawing into a real canvas of the canvas library (Easel.dll): panel pixels opaque
// or blended by the window's alpha, border and text pixels inside the window, nothing outside.
#include <gtest/gtest.h>
#include <windows.h>

#include "modules/panes/PanePainter.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/XDesktop.h"
#include "sdk/XWindow.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr Colour565 kWhite = 0xFFFF;
constexpr Colour565 kTextColour = MakeColour565(0, 255, 0);

// A white 400 x 300 Easel canvas; panes 451 (opaque) and 474 (half) with their own rectangles,
// everything else hidden; all put back afterwards.
class PaneOnEasel : public ::testing::Test {
 protected:
  void SetUp() override {
    HMODULE easel = LoadLibraryA("Easel.dll");
    ASSERT_NE(easel, nullptr);
    auto createCanvas = reinterpret_cast<CreateICanvasFn>(
        reinterpret_cast<void*>(GetProcAddress(easel, "CreateICanvas")));
    auto createBitmap = reinterpret_cast<CreateIBitmapFn>(
        reinterpret_cast<void*>(GetProcAddress(easel, "CreateIBitmap")));
    ASSERT_NE(createCanvas, nullptr);
    ASSERT_NE(createBitmap, nullptr);
    ASSERT_TRUE(createCanvas(1, &m_Canvas, nullptr));
    ASSERT_TRUE(createBitmap(1, &m_Surface, 0));
    m_Surface->SetSize(kWidth, kHeight);
    m_Canvas->AttachSurface(m_Surface);
    const RECT all{0, 0, kWidth, kHeight};
    m_Canvas->FillRect(&all, kWhite, 0, 255);

    for (int id : {451, 472, 474, 501}) {
      XWindow* pane = Desktop()->GetWindowById(id);
      pane->GetRect(&m_Saved[Index(id)]);
      m_Alpha[Index(id)] = pane->GetAlpha();
      pane->Show(id == 451 || id == 474);
      pane->ClearLines();
    }
    Pane(451)->SetRect(&kOpaquePane);
    Pane(451)->SetAlpha(0);
    Pane(474)->SetRect(&kHalfPane);
    Pane(474)->SetAlpha(128);
    Pane(451)->AddLine("Hello 你好", kTextColour);
  }

  void TearDown() override {
    for (int id : {451, 472, 474, 501}) {
      XWindow* pane = Desktop()->GetWindowById(id);
      pane->SetRect(&m_Saved[Index(id)]);
      pane->SetAlpha(m_Alpha[Index(id)]);
      pane->Show(1);
      pane->ClearLines();
    }
    if (m_Canvas != nullptr) m_Canvas->Release();
    if (m_Surface != nullptr) m_Surface->Release();
  }

  static XDesktop* Desktop() { return XDesktop::GetInstance(); }
  static XWindow* Pane(int id) { return Desktop()->GetWindowById(id); }
  static int Index(int id) { return id == 451 ? 0 : id == 472 ? 1 : id == 474 ? 2 : 3; }
  Colour565 Pixel(int x, int y) { return m_Canvas->GetRowBits(y)[x]; }

  static constexpr RECT kOpaquePane{20, 20, 160, 80};
  static constexpr RECT kHalfPane{200, 20, 340, 80};
  ICanvas* m_Canvas = nullptr;
  IBitmap* m_Surface = nullptr;
  RECT m_Saved[4] = {};
  int32_t m_Alpha[4] = {};
};

constexpr RECT PaneOnEasel::kOpaquePane;
constexpr RECT PaneOnEasel::kHalfPane;

TEST_F(PaneOnEasel, PaintsOpaqueAndHalfPanelsWithBorderAndTextInsideOnly) {
  Desktop()->DrawTo(m_Canvas);

  // Opaque pane: its fill colour exactly, away from the text; a border pixel on the corner.
  EXPECT_EQ(Pixel(150, 30), kPaneStyle.fill);
  EXPECT_EQ(Pixel(20, 20), kPaneStyle.border);
  EXPECT_EQ(Pixel(159, 79), kPaneStyle.border);
  // Half pane over white: every channel strictly between the fill and white.
  const Colour565 half = Pixel(300, 30);
  const struct {
    int shift;
    int mask;
  } channels[] = {{11, 0x1F}, {5, 0x3F}, {0, 0x1F}};
  for (const auto& channel : channels) {
    const int value = (half >> channel.shift) & channel.mask;
    EXPECT_GT(value, (kPaneStyle.fill >> channel.shift) & channel.mask) << channel.shift;
    EXPECT_LT(value, channel.mask) << channel.shift;
  }
  // The line is drawn in its colour in the opaque pane's bottom row band.
  int textPixels = 0;
  for (int y = kOpaquePane.top; y < kOpaquePane.bottom; ++y)
    for (int x = kOpaquePane.left; x < kOpaquePane.right; ++x)
      if (Pixel(x, y) == kTextColour) {
        ++textPixels;
        EXPECT_GE(y, kOpaquePane.bottom - 2 - 14);
        EXPECT_GE(x, kOpaquePane.left + 4);
      }
  EXPECT_GT(textPixels, 20);
  // Outside the two panes nothing changed.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const POINT at{x, y};
      if (PtInRect(&kOpaquePane, at) || PtInRect(&kHalfPane, at)) continue;
      ASSERT_EQ(Pixel(x, y), kWhite) << x << "," << y;
    }
}

}  // namespace
