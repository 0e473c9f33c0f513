// Pixel work on bitmaps of the module: fills, blends and copies over already clipped areas.
#pragma once

#include <cstdint>

#include "modules/easel/Clip.h"
#include "modules/easel/PixelRows.h"
#include "sdk/Colour565.h"

namespace easel {

class CBitmap;

// Fill modes: plain, or blended with the pixels below by an alpha of 0-255.
constexpr int32_t kFillPlain = 0;
constexpr int32_t kFillBlended = 3;
// Copy mode that skips pixels of the colour key; every other mode copies all pixels.
constexpr int32_t kCopyKeyed = 4;

// Fills area (inside target) with colour; kFillBlended blends by alpha (clamped to 0-255), every
// other mode fills plainly.
void FillArea(CBitmap& target, const Area& area, Colour565 colour, int32_t mode, int32_t alpha);

// Copies area (inside both bitmaps) from source to target; keyed skips the colour key. Source and
// target may be the same bitmap with overlapping areas.
void CopyPixels(CBitmap& target, CBitmap& source, const CopyArea& area, bool keyed);

}  // namespace easel
