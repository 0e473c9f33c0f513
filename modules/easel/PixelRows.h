// The row kernels of Easel's drawing: filling pixels, blending a fill colour over them and
// copying a row past the colour key. Plain functions on pixel pointers, without division or a bitmap, so that they
// run at memory speed on the many rows a frame draws.
#pragma once

#include <cstdint>

#include "sdk/Colour565.h"

namespace easel {

// Pure magenta: pixels of this colour are transparent in keyed copies.
constexpr Colour565 kColourKey = MakeColour565(255, 0, 255);
static_assert(kColourKey == 0xF81F, "colour key");

// One colour laid over any pixel with one alpha, prepared once per fill: each 5-6-5 channel
// becomes (over * alpha + under * (255 - alpha) + 127) / 255.
class CBlendTable {
 public:
  // alpha is clamped to 0 (only the pixel below) to 255 (only over).
  CBlendTable(Colour565 over, int32_t alpha);

  // The colour laid over under.
  Colour565 Over(Colour565 under) const {
    return static_cast<Colour565>(m_Red[under >> 11] | m_Green[(under >> 5) & 0x3F] |
                                  m_Blue[under & 0x1F]);
  }
  // over * alpha + 127 of the red, green and blue channel; and 255 - alpha.
  const uint16_t* OverParts() const { return m_OverParts; }
  uint16_t UnderWeight() const { return m_UnderWeight; }

 private:
  uint16_t m_Red[32];    // results already in place, ready to combine
  uint16_t m_Green[64];
  uint16_t m_Blue[32];
  uint16_t m_OverParts[3];
  uint16_t m_UnderWeight;
};

// Sets width pixels to colour.
void FillRow(uint16_t* pixels, int32_t width, Colour565 colour);

// Lays the table's colour over width pixels.
void BlendRow(uint16_t* pixels, int32_t width, const CBlendTable& blend);

// Copies width pixels except those of the colour key. backwards runs from the row's end, for a
// target that overlaps its source further right; each pixel is read before it is overwritten.
void CopyRowKeyed(uint16_t* target, const uint16_t* source, int32_t width, bool backwards);

}  // namespace easel
