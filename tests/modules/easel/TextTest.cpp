// Text drawn through GDI onto Easel's 5-6-5 surfaces: the canvas's own CJK font and toolkit fonts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "EaselLibrary.h"
#include "sdk/ITTFont.h"

namespace {

using easeltest::CanvasWithSurface;

constexpr Colour565 kBackground = 0x0841;
constexpr Colour565 kInk = 0xFFE0;

// A toolkit font over a GDI font of the test.
class TestFont final : public ITTFont {
 public:
  TestFont(int32_t height, const char* face)
      : m_Handle(CreateFontA(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                             DEFAULT_PITCH, face)),
        m_Height(height),
        m_Face(face) {}
  ~TestFont() { DeleteObject(m_Handle); }
  HFONT GetHandle() override { return m_Handle; }
  int32_t GetHeight() override { return m_Height; }
  const char* GetFaceName() override { return m_Face.c_str(); }

  // The size GDI gives text in this font.
  SIZE Extent(const std::string& text) const {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, m_Handle);
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size;
  }

 private:
  HFONT m_Handle;
  int32_t m_Height;
  std::string m_Face;
};

// Counts the pixels that differ from the background; fails on any pixel drawn in another colour
// than ink or outside [left, right) x [top, bottom).
int CountInk(const CanvasWithSurface& canvas, int32_t width, int32_t height, RECT box) {
  int inked = 0;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const Colour565 pixel = canvas.At(x, y);
      if (pixel == kBackground) continue;
      EXPECT_EQ(pixel, kInk) << x << "," << y;
      EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom)
          << "ink outside the text box at " << x << "," << y;
      ++inked;
    }
  return inked;
}

// The canvas's own font: 12 pixels of the CJK face.
TestFont& CanvasFontTwin() {
  static TestFont font(12, "宋体");
  return font;
}

TEST(EaselText, FontTextInksOnlyItsBoxInTheGivenColour) {
  TestFont font(16, "宋体");
  CanvasWithSurface canvas(90, 32, kBackground);
  ASSERT_TRUE(canvas.Made());
  const char* text = "Wy 8";
  canvas.Surface()->DrawTextWithFont(&font, 7, 5, text, kInk, 0);
  const SIZE extent = font.Extent(text);
  ASSERT_GT(extent.cx, 0);
  EXPECT_GT(CountInk(canvas, 90, 32, RECT{7, 5, 7 + extent.cx, 5 + extent.cy}), 20);
}

// The game's flag 1: the same ink, and black exactly where the ink moved one pixel to the lower
// right does not cover it.
TEST(EaselText, ShadowedTextAddsABlackShadowBelowRight) {
  TestFont font(16, "宋体");
  const char* text = "Wy 8";
  CanvasWithSurface plain(90, 32, kBackground);
  CanvasWithSurface shadowed(90, 32, kBackground);
  ASSERT_TRUE(plain.Made() && shadowed.Made());
  plain.Surface()->DrawTextWithFont(&font, 7, 5, text, kInk, 0);
  shadowed.Surface()->DrawTextWithFont(&font, 7, 5, text, kInk, kTextShadowed);
  int shadow = 0;
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 90; ++x) {
      const bool ink = plain.At(x, y) == kInk;
      const bool inkAbove = x > 0 && y > 0 && plain.At(x - 1, y - 1) == kInk;
      const Colour565 expected = ink ? kInk : inkAbove ? Colour565{0} : kBackground;
      ASSERT_EQ(shadowed.At(x, y), expected) << x << "," << y;
      shadow += expected == 0;
    }
  EXPECT_GT(shadow, 10);
}

TEST(EaselText, CanvasTextUsesATwelvePixelFont) {
  CanvasWithSurface canvas(90, 32, kBackground);
  ASSERT_TRUE(canvas.Made());
  const char* text = "dwTick = 33";
  canvas->DrawText(4, 9, text, kInk);
  const SIZE extent = CanvasFontTwin().Extent(text);
  EXPECT_GT(CountInk(canvas, 90, 32, RECT{4, 9, 4 + extent.cx, 9 + extent.cy}), 20);
}

// Each character gets its own glyph: two different characters must not draw the same picture
// (a font without them would draw the same empty box for both, or nothing).
TEST(EaselText, ChineseTextDrawsItsGlyphs) {
  const char* characters[] = {"中", "国", "聊"};
  std::vector<std::vector<Colour565>> pictures;
  for (const char* character : characters) {
    CanvasWithSurface canvas(16, 16, kBackground);
    ASSERT_TRUE(canvas.Made());
    canvas->DrawText(0, 0, character, kInk);
    const SIZE extent = CanvasFontTwin().Extent(character);
    EXPECT_GT(CountInk(canvas, 16, 16, RECT{0, 0, extent.cx, extent.cy}), 12) << character;
    pictures.push_back(canvas.Pixels());
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  EXPECT_NE(pictures[0], pictures[2]);
}

// Text partly off the surface draws exactly the part of the picture that falls on it.
TEST(EaselText, TextClipsAtEveryEdge) {
  TestFont font(16, "宋体");
  const char* text = "聊天 Chat";
  CanvasWithSurface whole(120, 24, kBackground);
  ASSERT_TRUE(whole.Made());
  whole.Surface()->DrawTextWithFont(&font, 0, 0, text, kInk, 1);
  const POINT shifts[] = {{-5, -3}, {-30, 0}, {0, -7}, {50, 10}, {70, 13}};
  for (const POINT& shift : shifts) {
    CanvasWithSurface shifted(120, 24, kBackground);
    shifted.Surface()->DrawTextWithFont(&font, shift.x, shift.y, text, kInk, 1);
    SCOPED_TRACE(testing::Message() << "at " << shift.x << "," << shift.y);
    int inked = 0;
    for (int32_t y = 0; y < 24; ++y)
      for (int32_t x = 0; x < 120; ++x) {
        const int32_t wx = x - shift.x, wy = y - shift.y;
        const bool onWhole = wx >= 0 && wx < 120 && wy >= 0 && wy < 24;
        const Colour565 expected = onWhole ? whole.At(wx, wy) : kBackground;
        ASSERT_EQ(shifted.At(x, y), expected) << x << "," << y;
        inked += shifted.At(x, y) == kInk;
      }
    EXPECT_GT(inked, 0);
  }
  CanvasWithSurface beyond(20, 20, kBackground);
  beyond->DrawText(-400, 5, text, kInk);
  beyond->DrawText(3, 20, text, kInk);
  beyond.Surface()->DrawTextWithFont(&font, 20, 0, text, kInk, 1);
  EXPECT_EQ(beyond.Pixels(), std::vector<Colour565>(400, kBackground));
}

TEST(EaselText, NothingToDrawChangesNothing) {
  CanvasWithSurface canvas(30, 16, kBackground);
  ASSERT_TRUE(canvas.Made());
  canvas->DrawText(0, 0, nullptr, kInk);
  canvas->DrawText(0, 0, "", kInk);
  canvas.Surface()->DrawTextWithFont(nullptr, 0, 0, "abc", kInk, 1);
  EXPECT_EQ(canvas.Pixels(), std::vector<Colour565>(30 * 16, kBackground));
  easeltest::CanvasPtr bare = easeltest::NewCanvas();
  bare->DrawText(0, 0, "abc", kInk);  // no surface: nothing to draw on, no crash
}

// How many GDI objects the process can still make: found by making brushes until GDI refuses
// (and freeing them again). Wine does not count a process's GDI objects (GetGuiResources gives
// 0), its handle table is limited, so this shows the objects in use as well.
int64_t GdiHeadroom() {
  std::vector<HBRUSH> brushes;
  for (HBRUSH brush; brushes.size() < 200000 && (brush = CreateSolidBrush(RGB(1, 2, 3)));)
    brushes.push_back(brush);
  for (HBRUSH brush : brushes) DeleteObject(brush);
  return static_cast<int64_t>(brushes.size());
}

// Objects in use as the system counts them, or, where it does not, less headroom meaning more.
int64_t GdiObjectsInUse() {
  const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  return counted != 0 ? int64_t{counted} : -GdiHeadroom();
}

// Drawing text costs no GDI object per call: the count is the same after a thousand texts.
TEST(EaselText, GdiObjectsStayFlat) {
  TestFont font(14, "宋体");
  CanvasWithSurface canvas(200, 40, kBackground);
  ASSERT_TRUE(canvas.Made());
  char line[64];
  auto draw = [&](int i) {
    std::snprintf(line, sizeof line, "fFps = %4.4f 帧", i * 0.25);
    canvas->DrawText(i % 50, i % 20, line, kInk);
    canvas.Surface()->DrawTextWithFont(&font, 150 - i % 180, 5, line, kInk, 1);
  };
  draw(0);  // the first texts make the renderers' DC, DIB section and the canvas font
  const int64_t before = GdiObjectsInUse();
  for (int i = 1; i <= 1000; ++i) draw(i);
  EXPECT_EQ(GdiObjectsInUse(), before);
}

}  // namespace
