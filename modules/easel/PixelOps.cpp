#include "modules/easel/PixelOps.h"

#include <cstring>

#include "modules/easel/Bitmap.h"

namespace easel {

namespace {

// Copies one row; backwards (from its end) when target overlaps source further right.
void CopyRow(uint16_t* target, const uint16_t* source, int32_t width, bool keyed,
             bool backwards) {
  if (keyed)
    CopyRowKeyed(target, source, width, backwards);
  else
    std::memmove(target, source, sizeof(uint16_t) * width);
}

}  // namespace

void FillArea(CBitmap& target, const Area& area, Colour565 colour, int32_t mode, int32_t alpha) {
  if (mode == kFillBlended) {
    const CBlendTable blend(colour, alpha);
    for (int32_t row = area.y; row < area.y + area.height; ++row)
      BlendRow(target.Row(row) + area.x, area.width, blend);
    return;
  }
  for (int32_t row = area.y; row < area.y + area.height; ++row)
    FillRow(target.Row(row) + area.x, area.width, colour);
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
