// Window outlines cut from bitmaps: which colours fall outside, row order, and many runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/SkinRegion.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kTolerance = RGB(0x10, 0x10, 0x10);

using ColourAt = std::function<COLORREF(int, int)>;

// A DIB section of 24 or 32 bits, bottom-up (as a resource bitmap is stored) or top-down (as
// the skins' bitmaps are loaded), painted by colourAt(x, y), y = 0 being the top row of the
// picture. The fourth byte of a 32-bit pixel is fourth.
HBITMAP MakeSection(int width, int height, WORD bitsPerPixel, bool bottomUp,
                    const ColourAt& colourAt, BYTE fourth = 0) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = bottomUp ? height : -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bitsPerPixel;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  const int bytes = bitsPerPixel / 8;
  const int stride = (width * bytes + 3) & ~3;
  for (int y = 0; y < height; ++y) {
    BYTE* row = static_cast<BYTE*>(bits) + static_cast<size_t>(bottomUp ? height - 1 - y : y) * stride;
    for (int x = 0; x < width; ++x) {
      const COLORREF colour = colourAt(x, y);
      BYTE* pixel = row + x * bytes;
      pixel[0] = GetBValue(colour);
      pixel[1] = GetGValue(colour);
      pixel[2] = GetRValue(colour);
      if (bytes == 4) pixel[3] = fourth;
    }
  }
  return bitmap;
}

HBITMAP MakeBitmap(int width, int height, const ColourAt& colourAt) {
  return MakeSection(width, height, 24, true, colourAt);
}

// A screen-compatible bitmap (what LoadBitmapA makes) with the same picture.
HBITMAP MakeCompatibleBitmap(int width, int height, const ColourAt& colourAt) {
  HBITMAP picture = MakeBitmap(width, height, colourAt);
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  HGDIOBJ oldFrom = SelectObject(from, picture);
  HGDIOBJ oldTo = SelectObject(to, bitmap);
  BitBlt(to, 0, 0, width, height, from, 0, 0, SRCCOPY);
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(nullptr, screen);
  DeleteObject(picture);
  return bitmap;
}

// The region's rectangles in its own order; empty for no region.
std::vector<RECT> RectanglesOf(HRGN region) {
  if (region == nullptr) return {};
  std::vector<BYTE> data(GetRegionData(region, 0, nullptr));
  GetRegionData(region, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
  const auto* header = reinterpret_cast<const RGNDATAHEADER*>(data.data());
  const auto* first = reinterpret_cast<const RECT*>(data.data() + header->dwSize);
  return std::vector<RECT>(first, first + header->nCount);
}

std::string Describe(const std::vector<RECT>& rects) {
  std::string text;
  for (const RECT& r : rects)
    text += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
            std::to_string(r.right) + "," + std::to_string(r.bottom) + ") ";
  return text;
}

struct KeyCase {
  COLORREF key;
  COLORREF tolerance;
  COLORREF pixel;
  bool inside;
};

class SkinRegionKey : public testing::TestWithParam<KeyCase> {};

TEST_P(SkinRegionKey, CutsExactlyTheColoursInTheKeyRange) {
  const KeyCase& c = GetParam();
  // The pixel under test at (1, 0), framed by opaque black so that the region is never empty.
  HBITMAP bitmap = MakeBitmap(3, 1, [&](int x, int) { return x == 1 ? c.pixel : RGB(0, 0, 0); });
  ASSERT_NE(bitmap, nullptr);
  HRGN region = CreateRegionFromBitmap(bitmap, c.key, c.tolerance);
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(PtInRegion(region, 1, 0) != FALSE, c.inside);
  EXPECT_TRUE(PtInRegion(region, 0, 0));
  EXPECT_TRUE(PtInRegion(region, 2, 0));
  DeleteObject(region);
  DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, SkinRegionKey,
    testing::Values(KeyCase{kWhite, kTolerance, RGB(255, 255, 255), false},
                    KeyCase{kWhite, kTolerance, RGB(255, 255, 254), true},
                    KeyCase{kWhite, kTolerance, RGB(254, 255, 255), true},
                    KeyCase{kWhite, kTolerance, RGB(255, 239, 255), true},
                    // Below white the tolerance widens the range upwards, per channel.
                    KeyCase{RGB(0x20, 0x40, 0x60), kTolerance, RGB(0x30, 0x50, 0x70), false},
                    KeyCase{RGB(0x20, 0x40, 0x60), kTolerance, RGB(0x20, 0x40, 0x60), false},
                    KeyCase{RGB(0x20, 0x40, 0x60), kTolerance, RGB(0x31, 0x50, 0x70), true},
                    KeyCase{RGB(0x20, 0x40, 0x60), kTolerance, RGB(0x30, 0x3F, 0x70), true},
                    KeyCase{RGB(0x20, 0x40, 0x60), kTolerance, RGB(0x30, 0x50, 0x71), true},
                    // A range that reaches past 255 is capped there.
                    KeyCase{RGB(0xF8, 0xF8, 0xF8), kTolerance, RGB(255, 255, 255), false}));

TEST(SkinRegion, KeepsThePicturesRowsInOrder) {
  // Opaque only in the top two rows, and only left of x = 3 in the second one.
  HBITMAP bitmap = MakeBitmap(5, 4, [](int x, int y) {
    return y == 0 || (y == 1 && x < 3) ? RGB(10, 20, 30) : kWhite;
  });
  HRGN region = CreateRegionFromBitmap(bitmap, kWhite, kTolerance);
  ASSERT_NE(region, nullptr);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(PtInRegion(region, x, y) != FALSE, y == 0 || (y == 1 && x < 3)) << x << "," << y;
  RECT box{};
  EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 5);
  EXPECT_EQ(box.bottom, 2);
  DeleteObject(region);
  DeleteObject(bitmap);
}

TEST(SkinRegion, JoinsMoreThanOneBatchOfRunsIntoOneRegion) {
  // A checkerboard: 60 runs a row, 3000 in all.
  constexpr int kWidth = 120;
  constexpr int kHeight = 50;
  auto opaque = [](int x, int y) { return (x + y) % 2 == 0; };
  HBITMAP bitmap = MakeBitmap(kWidth, kHeight, [&](int x, int y) {
    return opaque(x, y) ? RGB(0, 128, 0) : kWhite;
  });
  HRGN region = CreateRegionFromBitmap(bitmap, kWhite, kTolerance);
  ASSERT_NE(region, nullptr);
  int mismatches = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if ((PtInRegion(region, x, y) != FALSE) != opaque(x, y)) ++mismatches;
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(GetRegionData(region, 0, nullptr),
            sizeof(RGNDATAHEADER) + kWidth / 2 * kHeight * sizeof(RECT));
  DeleteObject(region);
  DeleteObject(bitmap);
}

TEST(SkinRegion, NoBitmapGivesNoRegionAndAllWhiteAnEmptyOne) {
  EXPECT_EQ(CreateRegionFromBitmap(nullptr, kWhite, kTolerance), nullptr);

  HBITMAP bitmap = MakeBitmap(4, 3, [](int, int) { return kWhite; });
  HRGN region = CreateRegionFromBitmap(bitmap, kWhite, kTolerance);
  ASSERT_NE(region, nullptr);
  RECT box{};
  EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
  DeleteObject(region);
  DeleteObject(bitmap);
}

// Every form of bitmap is scanned through a 32-bit copy: all give the same region, rectangle for
// rectangle, whatever a 32-bit pixel's fourth byte holds.
TEST(SkinRegion, EveryFormOfTheSamePictureGivesTheSameRegion) {
  constexpr int kWidth = 37;  // odd: 24-bit rows are padded
  constexpr int kHeight = 23;
  const ColourAt picture = [](int x, int y) {
    if (x == 3 && y == 4) return RGB(255, 255, 254);               // near white: inside
    if ((x * 7 + y * 3) % 11 == 0 || x > 30 - y / 2) return kWhite;  // holes and a slanted edge
    return RGB(x * 6, y * 9, 200 - x);
  };
  HBITMAP reference = MakeBitmap(kWidth, kHeight, picture);
  HRGN expected = CreateRegionFromBitmap(reference, kWhite, kTolerance);
  ASSERT_NE(expected, nullptr);
  const std::vector<RECT> want = RectanglesOf(expected);
  ASSERT_GT(want.size(), 20u);
  EXPECT_TRUE(PtInRegion(expected, 3, 4));
  EXPECT_FALSE(PtInRegion(expected, 0, 0));  // (0 * 7 + 0 * 3) % 11 == 0: a hole

  const struct {
    const char* name;
    HBITMAP bitmap;
  } forms[] = {
      {"32-bit top-down", MakeSection(kWidth, kHeight, 32, false, picture)},
      {"32-bit bottom-up", MakeSection(kWidth, kHeight, 32, true, picture)},
      {"32-bit top-down, fourth byte set", MakeSection(kWidth, kHeight, 32, false, picture, 0xA5)},
      {"24-bit top-down", MakeSection(kWidth, kHeight, 24, false, picture)},
      {"screen-compatible", MakeCompatibleBitmap(kWidth, kHeight, picture)},
  };
  for (const auto& form : forms) {
    ASSERT_NE(form.bitmap, nullptr) << form.name;
    HRGN region = CreateRegionFromBitmap(form.bitmap, kWhite, kTolerance);
    ASSERT_NE(region, nullptr) << form.name;
    const std::vector<RECT> got = RectanglesOf(region);
    EXPECT_EQ(Describe(got), Describe(want)) << form.name;
    EXPECT_TRUE(EqualRgn(region, expected)) << form.name;
    DeleteObject(region);
    DeleteObject(form.bitmap);
  }
  DeleteObject(expected);
  DeleteObject(reference);
}

}  // namespace
