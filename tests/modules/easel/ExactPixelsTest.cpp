// Fills, blended fills and keyed copies of Easel.dll give exactly the pixels of the
// straightforward arithmetic (PixelReference.h) for every colour, every alpha and every row
// layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EaselLibrary.h"
#include "PixelReference.h"

namespace {

using easeltest::BitmapPtr;
using easeltest::CanvasWithSurface;

// Colour of pixel i of a 256 x 256 surface: every 5-6-5 colour exactly once.
Colour565 EveryColour(int32_t x, int32_t y) { return static_cast<Colour565>(y * 256 + x); }

// Fill colours that together take every value of every channel, red and blue never equal (so a
// swap of the two shows): red i mod 32, green i, blue 31 - i mod 32.
Colour565 ChannelSweep(int32_t i) {
  return static_cast<Colour565>((i & 31) << 11 | i << 5 | (31 - (i & 31)));
}

// Sets every pixel of the canvas to EveryColour.
void PaintEveryColour(const CanvasWithSurface& canvas) {
  for (int32_t y = 0; y < 256; ++y) {
    Colour565* row = canvas->GetRowBits(y);
    for (int32_t x = 0; x < 256; ++x) row[x] = EveryColour(x, y);
  }
}

// One fill over the whole surface (rows of a multiple of eight pixels) and fills of columns
// seven pixels wide, so every pixel is blended both in the wide rows and in short ones.
TEST(EaselExactBlend, EveryColourBelowEveryAlphaAndEveryChannelValueAbove) {
  CanvasWithSurface whole(256, 256, 0), columns(256, 256, 0);
  ASSERT_TRUE(whole.Made() && columns.Made());
  std::vector<int32_t> alphas = {-7, 256, 100000};  // beyond the range: clamped to its ends
  for (int32_t alpha = 0; alpha <= 255; ++alpha) alphas.push_back(alpha);
  const RECT all{0, 0, 256, 256};
  for (int32_t i = 0; i < 64; ++i) {
    const Colour565 over = ChannelSweep(i);
    for (int32_t alpha : alphas) {
      PaintEveryColour(whole);
      PaintEveryColour(columns);
      whole->FillRect(&all, over, 3, alpha);
      for (int32_t left = 0; left < 256; left += 7) {
        const RECT column{left, 0, left + 7, 256};
        columns->FillRect(&column, over, 3, alpha);
      }
      for (int32_t y = 0; y < 256; ++y) {
        const Colour565* wide = whole->GetRowBits(y);
        const Colour565* narrow = columns->GetRowBits(y);
        for (int32_t x = 0; x < 256; ++x) {
          const Colour565 under = EveryColour(x, y);
          const Colour565 expected = pixelreference::Blend565(over, under, alpha);
          if (wide[x] != expected || narrow[x] != expected)
            FAIL() << std::hex << "over 0x" << over << " under 0x" << under << std::dec
                   << " alpha " << alpha << std::hex << ": 0x" << wide[x] << " in a wide row, 0x"
                   << narrow[x] << " in a short one, expected 0x" << expected;
        }
      }
    }
  }
}

// A plain fill of one row, of each width around multiples of eight at odd and even places, sets
// exactly its pixels; Clear blacks every pixel of a bitmap of odd width.
TEST(EaselExactFill, PlainRowsOfEveryWidthAndClear) {
  constexpr Colour565 kBackdrop = 0x4208, kPaint = 0x7BEF;
  for (int32_t width : {1, 2, 7, 8, 9, 15, 16, 17, 31, 33})
    for (int32_t at : {0, 1, 3}) {
      CanvasWithSurface canvas(40, 3, kBackdrop);
      ASSERT_TRUE(canvas.Made());
      const RECT row{at, 1, at + width, 2};
      canvas->FillRect(&row, kPaint, 0, 255);
      std::vector<Colour565> expected(40 * 3, kBackdrop);
      std::fill_n(expected.begin() + 40 + at, width, kPaint);
      EXPECT_EQ(canvas.Pixels(), expected) << "width " << width << " at " << at;
    }
  CanvasWithSurface canvas(37, 3, kPaint);
  ASSERT_TRUE(canvas.Made());
  canvas->Clear();
  EXPECT_EQ(canvas.Pixels(), std::vector<Colour565>(37 * 3, 0));
}

// A source pixel: the colour key in runs and alone, at odd and even places, else a colour that
// tells its place (never the key, never the background).
Colour565 Spotted(int32_t x, int32_t y) {
  const int32_t i = y * 61 + x;
  if (i % 7 == 3 || i % 11 == 0 || (i / 5) % 4 == 1) return pixelreference::kColourKey;
  return static_cast<Colour565>(0x1000 + i);
}

constexpr Colour565 kBackdrop = 0x39E7;

// A blit of a sprite of each width (odd ones, and those around multiples of eight, included) at
// odd and even places onto another bitmap keeps exactly the backdrop under the colour key and
// takes every other pixel.
TEST(EaselExactKeyedCopy, SpritesOfEveryWidthAtOddAndEvenPlaces) {
  for (int32_t width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 23, 24, 25})
    for (int32_t at : {0, 1, 2, 5}) {
      BitmapPtr sprite = easeltest::NewBitmap(width, 3);
      ASSERT_NE(sprite, nullptr);
      easeltest::Paint(sprite.get(), Spotted);
      CanvasWithSurface canvas(32, 4, kBackdrop);
      ASSERT_TRUE(canvas.Made());
      canvas->BlitBitmap(at, 1, sprite.get(), 4);
      std::vector<Colour565> expected(32 * 4, kBackdrop);
      const std::vector<Colour565> source = easeltest::ReadPixels(sprite.get());
      for (int32_t y = 0; y < 3; ++y)
        pixelreference::CopyRowKeyed(&expected[(y + 1) * 32 + at], &source[y * width], width);
      EXPECT_EQ(canvas.Pixels(), expected) << "width " << width << " at " << at;
    }
}

// A keyed blit of a surface onto itself, shifted each way by less than, just as and more than
// eight pixels: every target pixel gets the source pixel as it was before the copy, unless that
// was the colour key.
TEST(EaselExactKeyedCopy, OntoItselfShiftedEachWay) {
  constexpr int32_t kWidth = 29, kHeight = 5;
  const POINT shifts[] = {{1, 0},  {2, 0},  {3, 0},  {7, 0},  {8, 0},  {9, 0},
                          {-1, 0}, {-2, 0}, {-3, 0}, {-8, 0}, {-9, 0}, {0, 1},
                          {1, 1},  {-3, 2}, {2, -1}, {0, -2}, {10, 1}};
  for (const POINT& shift : shifts) {
    CanvasWithSurface canvas(kWidth, kHeight, 0);
    ASSERT_TRUE(canvas.Made());
    easeltest::Paint(canvas.Surface(), Spotted);
    const std::vector<Colour565> before = canvas.Pixels();
    canvas->BlitBitmap(shift.x, shift.y, canvas.Surface(), 4);
    std::vector<Colour565> expected = before;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) {
        const int32_t sx = x - shift.x, sy = y - shift.y;
        if (sx < 0 || sx >= kWidth || sy < 0 || sy >= kHeight) continue;
        const Colour565 from = before[sy * kWidth + sx];
        if (from != pixelreference::kColourKey) expected[y * kWidth + x] = from;
      }
    EXPECT_EQ(canvas.Pixels(), expected) << "shift " << shift.x << "," << shift.y;
  }
}

}  // namespace
