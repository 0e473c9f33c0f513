// Window outlines cut from bitmaps: which colours fall outside, row order, and many runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "shell/SkinRegion.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kTolerance = RGB(0x10, 0x10, 0x10);

// A 24-bit bottom-up bitmap (as a resource bitmap is stored) painted by colourAt(x, y), y = 0
// being the top row of the picture.
HBITMAP MakeBitmap(int width, int height, const std::function<COLORREF(int, int)>& colourAt) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  const int stride = (width * 3 + 3) & ~3;
  for (int y = 0; y < height; ++y) {
    BYTE* row = static_cast<BYTE*>(bits) + static_cast<size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const COLORREF colour = colourAt(x, y);
      row[x * 3] = GetBValue(colour);
      row[x * 3 + 1] = GetGValue(colour);
      row[x * 3 + 2] = GetRValue(colour);
    }
  }
  return bitmap;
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

}  // namespace
