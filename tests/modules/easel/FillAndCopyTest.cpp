// Fills, blends, keyed copies and clipping of Easel's canvases and bitmaps.
#include <gtest/gtest.h>

#include "EaselLibrary.h"

namespace {

using easeltest::BitmapPtr;
using easeltest::CanvasWithSurface;
using easeltest::NewBitmap;

constexpr Colour565 kBackground = 0x0841;
constexpr Colour565 kKey = 0xF81F;

// A source pixel that tells its position: distinct for every (x, y) of a small bitmap, never 0,
// the background or the colour key.
Colour565 Marked(int32_t x, int32_t y) { return static_cast<Colour565>(0x2000 + y * 64 + x); }

// (200, 100, 40) over (16, 240, 248): channels 25/25/5 over 2/60/31 in 5-6-5.
constexpr Colour565 kOver = 0xCB25;
constexpr Colour565 kUnder = 0x179F;
static_assert(kOver == MakeColour565(200, 100, 40) && kUnder == MakeColour565(16, 240, 248), "");

TEST(EaselFill, BlendsPerChannelByAlpha) {
  struct Case {
    int32_t mode;
    int32_t alpha;
    Colour565 expected;
  };
  const Case cases[] = {
      {3, 0, kUnder},
      {3, 255, kOver},
      // red (25*128 + 2*127 + 127) / 255 = 14, green (25*128 + 60*127 + 127) / 255 = 42,
      // blue (5*128 + 31*127 + 127) / 255 = 18
      {3, 128, (14 << 11) | (42 << 5) | 18},
      // red (25*64 + 2*191 + 127) / 255 = 8, green (25*64 + 60*191 + 127) / 255 = 51,
      // blue (5*64 + 31*191 + 127) / 255 = 24
      {3, 64, (8 << 11) | (51 << 5) | 24},
      {3, 300, kOver},   // alpha beyond the range counts as its end
      {3, -20, kUnder},
      {0, 128, kOver},   // plain fill ignores alpha
      {1, 0, kOver},     // other modes fill plainly
  };
  for (const Case& c : cases) {
    CanvasWithSurface canvas(3, 2, kUnder);
    ASSERT_TRUE(canvas.Made());
    const RECT rect{1, 0, 2, 2};
    canvas->FillRect(&rect, kOver, c.mode, c.alpha);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " alpha " << c.alpha);
    EXPECT_EQ(canvas.At(1, 0), c.expected);
    EXPECT_EQ(canvas.At(1, 1), c.expected);
    EXPECT_EQ(canvas.At(0, 0), kUnder);
    EXPECT_EQ(canvas.At(2, 1), kUnder);
  }
}

TEST(EaselFill, ClipsToTheSurface) {
  struct Case {
    RECT rect;
    RECT inside;  // the pixels expected filled; empty when none
  };
  const Case cases[] = {
      {{-3, 1, 2, 3}, {0, 1, 2, 3}},          // left edge, negative origin
      {{1, -4, 3, 2}, {1, 0, 3, 2}},          // top edge
      {{5, 2, 12, 4}, {5, 2, 8, 4}},          // right edge
      {{2, 4, 4, 9}, {2, 4, 4, 6}},           // bottom edge
      {{-5, -5, 20, 20}, {0, 0, 8, 6}},       // all around
      {{-9, -9, 0, 3}, {0, 0, 0, 0}},         // wholly outside
      {{8, 0, 9, 6}, {0, 0, 0, 0}},
      {{4, 3, 2, 5}, {0, 0, 0, 0}},           // inverted
      {{INT32_MIN, INT32_MIN, INT32_MAX, 1}, {0, 0, 8, 1}},
  };
  for (const Case& c : cases) {
    CanvasWithSurface canvas(8, 6, kBackground);
    ASSERT_TRUE(canvas.Made());
    canvas->FillRect(&c.rect, 0x07E0, 0, 255);
    SCOPED_TRACE(testing::Message() << "rect " << c.rect.left << "," << c.rect.top << ","
                                    << c.rect.right << "," << c.rect.bottom);
    for (int32_t y = 0; y < 6; ++y)
      for (int32_t x = 0; x < 8; ++x) {
        const bool inside = x >= c.inside.left && x < c.inside.right && y >= c.inside.top &&
                            y < c.inside.bottom;
        ASSERT_EQ(canvas.At(x, y), inside ? 0x07E0 : kBackground) << x << "," << y;
      }
  }
}

TEST(EaselFill, WithoutSurfaceOrRectangleDoesNothing) {
  easeltest::CanvasPtr bare = easeltest::NewCanvas();
  ASSERT_NE(bare, nullptr);
  const RECT rect{0, 0, 4, 4};
  bare->FillRect(&rect, 0xFFFF, 0, 255);
  bare->Clear();
  EXPECT_EQ(bare->GetRowBits(0), nullptr);
  CanvasWithSurface canvas(2, 2, kBackground);
  canvas->FillRect(nullptr, 0xFFFF, 0, 255);
  EXPECT_EQ(canvas.Pixels(), std::vector<Colour565>(4, kBackground));
}

// Blits a 4 x 3 marked bitmap at each position onto an 8 x 6 canvas; every canvas pixel must be
// the source pixel it lies over, or the background where the source does not reach.
TEST(EaselBlit, ClipsOnEverySide) {
  BitmapPtr source = NewBitmap(4, 3);
  ASSERT_NE(source, nullptr);
  easeltest::Paint(source.get(), Marked);
  const POINT positions[] = {{2, 1}, {-2, 1}, {3, -2}, {6, 2}, {5, 4}, {-3, -2},
                             {-4, 0}, {8, 0}, {0, 6}, {0, -3}, {INT32_MIN, 0}, {INT32_MAX, 5}};
  for (const POINT& at : positions) {
    for (int32_t mode : {0, 4}) {
      CanvasWithSurface canvas(8, 6, kBackground);
      ASSERT_TRUE(canvas.Made());
      if (mode == 4)
        source->DrawOnto(canvas.get(), at.x, at.y, mode);
      else
        canvas->BlitBitmap(at.x, at.y, source.get(), mode);
      SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y << " mode " << mode);
      for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x) {
          const int64_t sx = int64_t{x} - at.x, sy = int64_t{y} - at.y;
          const bool covered = sx >= 0 && sx < 4 && sy >= 0 && sy < 3;
          const Colour565 expected =
              covered ? Marked(static_cast<int32_t>(sx), static_cast<int32_t>(sy)) : kBackground;
          ASSERT_EQ(canvas.At(x, y), expected) << x << "," << y;
        }
    }
  }
}

TEST(EaselBlit, ModeFourSkipsTheColourKey) {
  BitmapPtr sprite = NewBitmap(3, 2);
  ASSERT_NE(sprite, nullptr);
  // Key pixels on a diagonal and a corner; near-key colours stay opaque.
  easeltest::Paint(sprite.get(), [](int32_t x, int32_t y) -> Colour565 {
    if (x == y || (x == 2 && y == 1)) return kKey;
    return x == 2 ? 0xF81E : 0x1234 + x;
  });
  CanvasWithSurface keyed(3, 2, kBackground);
  sprite->DrawOnto(keyed.get(), 0, 0, 4);
  EXPECT_EQ(keyed.Pixels(), (std::vector<Colour565>{kBackground, 0x1235, 0xF81E,  //
                                                    0x1234, kBackground, kBackground}));
  CanvasWithSurface opaque(3, 2, kBackground);
  opaque->BlitBitmap(0, 0, sprite.get(), 0);
  EXPECT_EQ(opaque.Pixels(),
            (std::vector<Colour565>{kKey, 0x1235, 0xF81E, 0x1234, kKey, kKey}));
}

TEST(EaselCopyFrom, ClipsToBothBitmaps) {
  struct Case {
    int32_t x, y, width, height, sourceX, sourceY;
  };
  const Case cases[] = {
      {1, 1, 3, 2, 0, 0},      // wholly inside both
      {-2, 0, 4, 3, 0, 0},     // target left
      {0, -1, 3, 3, 1, 0},     // target top
      {4, 3, 5, 5, 0, 0},      // target right and bottom
      {0, 0, 4, 3, -2, -1},    // source left and top
      {0, 0, 6, 6, 2, 1},      // source right and bottom
      {-1, -1, 9, 9, -1, -1},  // everything at once
      {0, 0, 3, 3, 4, 0},      // source wholly outside
      {6, 0, 3, 3, 0, 0},      // target wholly outside
      {0, 0, -3, 2, 0, 0},     // negative size
      {0, 0, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN},
  };
  BitmapPtr source = NewBitmap(4, 3);
  ASSERT_NE(source, nullptr);
  easeltest::Paint(source.get(), Marked);
  for (const Case& c : cases) {
    BitmapPtr target = NewBitmap(6, 5);
    easeltest::Paint(target.get(), [](int32_t, int32_t) { return kBackground; });
    target->CopyFrom(c.x, c.y, c.width, c.height, source.get(), c.sourceX, c.sourceY, 0);
    const std::vector<Colour565> pixels = easeltest::ReadPixels(target.get());
    SCOPED_TRACE(testing::Message() << "copy " << c.x << "," << c.y << " " << c.width << "x"
                                    << c.height << " from " << c.sourceX << "," << c.sourceY);
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 6; ++x) {
        const int64_t dx = int64_t{x} - c.x, dy = int64_t{y} - c.y;
        const int64_t sx = c.sourceX + dx, sy = c.sourceY + dy;
        const bool copied = dx >= 0 && dx < c.width && dy >= 0 && dy < c.height && sx >= 0 &&
                            sx < 4 && sy >= 0 && sy < 3;
        const Colour565 expected =
            copied ? Marked(static_cast<int32_t>(sx), static_cast<int32_t>(sy)) : kBackground;
        ASSERT_EQ(pixels[y * 6 + x], expected) << x << "," << y;
      }
  }
}

// Copies within one bitmap read every pixel before it is overwritten, in every direction: the
// bitmap's CopyFrom and a keyed blit of a canvas's surface onto itself.
TEST(EaselCopyFrom, OverlappingCopyWithinOneBitmap) {
  const POINT shifts[] = {{1, 1}, {-1, -1}, {2, 0}, {-2, 0}, {0, 1}, {0, -2}, {3, -1}};
  for (const POINT& shift : shifts) {
    for (bool keyedBlit : {false, true}) {
      BitmapPtr bitmap = NewBitmap(5, 4);
      ASSERT_NE(bitmap, nullptr);
      easeltest::Paint(bitmap.get(), Marked);
      if (keyedBlit) {
        easeltest::CanvasPtr canvas = easeltest::NewCanvas();
        canvas->AttachSurface(bitmap.get());
        canvas->BlitBitmap(shift.x, shift.y, bitmap.get(), 4);
      } else {
        bitmap->CopyFrom(shift.x, shift.y, 5, 4, bitmap.get(), 0, 0, 0);
      }
      const std::vector<Colour565> pixels = easeltest::ReadPixels(bitmap.get());
      SCOPED_TRACE(testing::Message() << "shift " << shift.x << "," << shift.y
                                      << (keyedBlit ? " keyed blit" : " CopyFrom"));
      for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) {
          const int32_t sx = x - shift.x, sy = y - shift.y;
          const bool moved = sx >= 0 && sx < 5 && sy >= 0 && sy < 4;
          ASSERT_EQ(pixels[y * 5 + x], moved ? Marked(sx, sy) : Marked(x, y)) << x << "," << y;
        }
    }
  }
}

TEST(EaselBitmap, SizesAndClear) {
  BitmapPtr bitmap = NewBitmap(7, 3);  // odd width: rows are padded inside, not seen outside
  ASSERT_NE(bitmap, nullptr);
  easeltest::Paint(bitmap.get(), Marked);
  const std::vector<Colour565> pixels = easeltest::ReadPixels(bitmap.get());
  EXPECT_EQ(pixels[7], Marked(0, 1));
  EXPECT_EQ(pixels[20], Marked(6, 2));
  easeltest::CanvasPtr canvas = easeltest::NewCanvas();
  canvas->AttachSurface(bitmap.get());
  EXPECT_EQ(canvas->GetWidth(), 7);
  EXPECT_EQ(canvas->GetHeight(), 3);
  EXPECT_EQ(canvas->GetRowBits(3), nullptr);
  EXPECT_EQ(canvas->GetRowBits(-1), nullptr);
  canvas->Clear();
  EXPECT_EQ(easeltest::ReadPixels(bitmap.get()), std::vector<Colour565>(21, 0));
  // Sizes below 1 or beyond 16M pixels (65536 x 65536 would wrap a 32-bit byte count) leave it
  // empty.
  for (const POINT& size : {POINT{0, 5}, POINT{4, -1}, POINT{65536, 65536}, POINT{4097, 4096}}) {
    bitmap->SetSize(7, 3);
    bitmap->SetSize(size.x, size.y);
    EXPECT_EQ(bitmap->GetWidth(), 0) << size.x << "x" << size.y;
    EXPECT_EQ(bitmap->GetHeight(), 0) << size.x << "x" << size.y;
    EXPECT_EQ(canvas->GetRowBits(0), nullptr) << size.x << "x" << size.y;
  }
  bitmap->SetSize(4096, 4096);
  EXPECT_EQ(bitmap->GetHeight(), 4096);
  ASSERT_NE(canvas->GetRowBits(4095), nullptr);
  canvas->GetRowBits(4095)[4095] = 0x1234;
  canvas->AttachSurface(nullptr);
  EXPECT_EQ(canvas->GetSurface(), nullptr);
  EXPECT_EQ(canvas->GetWidth(), 0);
}

}  // namespace
