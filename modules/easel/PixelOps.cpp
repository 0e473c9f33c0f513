#include "modules/easel/PixelOps.h"

#include <algorithm>
#include <cstring>

#include "modules/easel/Bitmap.h"

namespace easel {

namespace {

int32_t Mix(int32_t over, int32_t under, int32_t alpha) {
  return (over * alpha + under * (255 - alpha) + 127) / 255;
}

// Copies one row; backwards (from its end) when target overlaps source further right.
void CopyRow(uint16_t* target, const uint16_t* source, int32_t width, bool keyed,
             bool backwards) {
  if (!keyed) {
    std::memmove(target, source, sizeof(uint16_t) * width);
    return;
  }
  for (int32_t i = 0; i < width; ++i) {
    const int32_t x = backwards ? width - 1 - i : i;
    if (source[x] != kColourKey) target[x] = source[x];
  }
}

}  // namespace

Colour565 Blend565(Colour565 over, Colour565 under, int32_t alpha) {
  alpha = std::clamp(alpha, 0, 255);
  const int32_t red = Mix(over >> 11, under >> 11, alpha);
  const int32_t green = Mix((over >> 5) & 0x3F, (under >> 5) & 0x3F, alpha);
  const int32_t blue = Mix(over & 0x1F, under & 0x1F, alpha);
  return static_cast<Colour565>((red << 11) | (green << 5) | blue);
}

void FillArea(CBitmap& target, const Area& area, Colour565 colour, int32_t mode, int32_t alpha) {
  for (int32_t row = area.y; row < area.y + area.height; ++row) {
    uint16_t* pixels = target.Row(row) + area.x;
    if (mode == kFillBlended) {
      for (int32_t x = 0; x < area.width; ++x) pixels[x] = Blend565(colour, pixels[x], alpha);
    } else {
      std::fill_n(pixels, area.width, colour);
    }
  }
}

void CopyPixels(CBitmap& target, CBitmap& source, const CopyArea& area, bool keyed) {
  // Within one bitmap, a copy downwards runs from the bottom row and a copy to the right within
  // the same rows from the right end, so no pixel is overwritten before it is read.
  const bool sameBitmap = &target == &source;
  const bool bottomUp = sameBitmap && area.targetY > area.sourceY;
  const bool backwards = sameBitmap && area.targetY == area.sourceY && area.targetX > area.sourceX;
  for (int32_t i = 0; i < area.height; ++i) {
    const int32_t row = bottomUp ? area.height - 1 - i : i;
    CopyRow(target.Row(area.targetY + row) + area.targetX,
            source.Row(area.sourceY + row) + area.sourceX, area.width, keyed, backwards);
  }
}

}  // namespace easel
