// What a player sees of a presented canvas: the window's pixels read back from the screen equal
// the canvas's 5-6-5 pixels with each channel widened by repeating its top bits, at the sizes of
// the game picture and the chat window, for whole and partial presents.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "EaselLibrary.h"
#include "tests/support/TestWindow.h"

namespace {

using easeltest::CanvasWithSurface;

// The reference widening of one 5-6-5 pixel to 0xRRGGBB.
uint32_t Reference(Colour565 pixel) {
  const uint32_t red = pixel >> 11, green = (pixel >> 5) & 63, blue = pixel & 31;
  return (red << 3 | red >> 2) << 16 | (green << 2 | green >> 4) << 8 | (blue << 3 | blue >> 2);
}

// width x height pixels of the screen at (x, y) as 0xRRGGBB, row after row.
std::vector<uint32_t> CaptureScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
  GdiFlush();
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, x, y, SRCCOPY);
  GdiFlush();
  const auto* pixels = static_cast<const uint32_t*>(bits);
  std::vector<uint32_t> result(pixels, pixels + static_cast<size_t>(width) * height);
  for (uint32_t& pixel : result) pixel &= 0x00FFFFFF;
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return result;
}

// Every 5-6-5 value appears within any 65,536 consecutive pixels (an odd step is a permutation).
Colour565 EveryColour(int32_t x, int32_t y, int32_t width, uint32_t seed) {
  return static_cast<Colour565>((static_cast<uint32_t>(y * width + x) * 40503u + seed) & 0xFFFF);
}

// Lets the window system put what was drawn on the screen.
void Settle() {
  MSG message;
  for (int i = 0; i < 4; ++i, Sleep(50))
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

class ScreenPresent : public testing::TestWithParam<SIZE> {};

TEST_P(ScreenPresent, TheWindowShowsTheCanvasWidenedPixelForPixel) {
  const int32_t width = GetParam().cx, height = GetParam().cy;
  testsupport::TestWindow window("EaselScreenPresentTest", DefWindowProcA, 30, 20, width, height);
  ASSERT_NE(window.Handle(), nullptr);
  // Above the windows of tests that run beside this one (a message box opened by another test
  // must not cover the pixels read back).
  SetWindowPos(window.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(window.Handle());
  Settle();
  CanvasWithSurface canvas(width, height, 0);
  ASSERT_TRUE(canvas.Made());

  struct Present {
    uint32_t seed;
    RECT area;  // the part presented (left, top, right, bottom)
  };
  const Present presents[] = {
      {0x1357, {0, 0, width, height}},              // the whole picture
      {0x2468, {width / 3, height / 4, width / 3 + 45, height / 4 + 37}},  // a cursor's box
      {0x0F0F, {0, 0, width, height}},              // the whole picture again, new content
  };
  std::vector<uint32_t> expected(static_cast<size_t>(width) * height, 0);
  for (const Present& present : presents) {
    easeltest::Paint(canvas.Surface(), [&](int32_t x, int32_t y) {
      return EveryColour(x, y, width, present.seed);
    });
    HDC dc = GetDC(window.Handle());
    const RECT& a = present.area;
    canvas->CopyToDC(dc, a.left, a.top, a.left, a.top, a.right - a.left, a.bottom - a.top);
    ReleaseDC(window.Handle(), dc);
    for (int32_t y = a.top; y < a.bottom; ++y)
      for (int32_t x = a.left; x < a.right; ++x)
        expected[static_cast<size_t>(y) * width + x] = Reference(canvas.At(x, y));

    Settle();
    const RECT placed = window.Rect();
    const std::vector<uint32_t> seen = CaptureScreen(placed.left, placed.top, width, height);
    int32_t wrong = 0;
    for (size_t i = 0; i < seen.size(); ++i)
      if (seen[i] != expected[i] && wrong++ < 5)
        ADD_FAILURE() << "seed " << present.seed << " at " << i % width << "," << i / width
                      << ": screen " << std::hex << seen[i] << ", expected " << expected[i];
    EXPECT_EQ(wrong, 0) << "seed " << present.seed;
  }
}

INSTANTIATE_TEST_SUITE_P(GamePictureAndChatWindow, ScreenPresent,
                         testing::Values(SIZE{800, 600}, SIZE{286, 569}));

}  // namespace
