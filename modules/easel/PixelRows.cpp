#include "modules/easel/PixelRows.h"

#include <algorithm>
#include <cstring>

namespace easel {

namespace {

// value / 255 for 0 <= value <= 255 * 63 + 127, the largest sum a channel mix makes.
constexpr int32_t DivideBy255(int32_t value) { return (value * 32897) >> 23; }
static_assert(DivideBy255(255 * 63 + 127) == (255 * 63 + 127) / 255, "top of the range");

// Fills table with the mix of the channel value over by alpha onto every under value, placed at
// shift.
template <int32_t kSize>
void MakeChannel(uint16_t (&table)[kSize], int32_t over, int32_t alpha, int32_t shift) {
  const int32_t overPart = over * alpha + 127;
  for (int32_t under = 0; under < kSize; ++under)
    table[under] = static_cast<uint16_t>(DivideBy255(overPart + under * (255 - alpha)) << shift);
}

// Two pixels as one 32-bit word, both colour key.
constexpr uint32_t kKeyPair = uint32_t{kColourKey} << 16 | kColourKey;

// 0xFFFF in each 16-bit half of pair that is not the colour key, 0 in each that is.
inline uint32_t OpaqueHalves(uint32_t pair) {
  const uint32_t difference = pair ^ kKeyPair;
  // The top bit of each half is set exactly when that half of difference is not zero; adding
  // the low 15 bits to 0x7FFF never carries into the other half.
  const uint32_t nonZero = ((difference & 0x7FFF7FFF) + 0x7FFF7FFF) | difference;
  return ((nonZero >> 15) & 0x00010001) * 0xFFFF;
}

// Copies the two pixels at source to target but the colour key; both are read before the write.
inline void CopyPairKeyed(uint16_t* target, const uint16_t* source) {
  uint32_t from;
  std::memcpy(&from, source, sizeof from);
  const uint32_t opaque = OpaqueHalves(from);
  if (opaque == 0) return;
  if (opaque != 0xFFFFFFFF) {
    uint32_t below;
    std::memcpy(&below, target, sizeof below);
    from = (from & opaque) | (below & ~opaque);
  }
  std::memcpy(target, &from, sizeof from);
}

inline void CopyPixelKeyed(uint16_t* target, const uint16_t* source) {
  if (*source != kColourKey) *target = *source;
}

}  // namespace

CBlendTable::CBlendTable(Colour565 over, int32_t alpha) {
  alpha = std::clamp(alpha, 0, 255);
  MakeChannel(m_Red, over >> 11, alpha, 11);
  MakeChannel(m_Green, (over >> 5) & 0x3F, alpha, 5);
  MakeChannel(m_Blue, over & 0x1F, alpha, 0);
}

void BlendRow(uint16_t* pixels, int32_t width, const CBlendTable& blend) {
  for (int32_t x = 0; x < width; ++x) pixels[x] = blend.Over(pixels[x]);
}

void CopyRowKeyed(uint16_t* target, const uint16_t* source, int32_t width, bool backwards) {
  // Pairs of pixels in the direction of the copy, then the odd pixel left at the far end.
  if (backwards) {
    int32_t x = width;
    for (; x >= 2; x -= 2) CopyPairKeyed(target + x - 2, source + x - 2);
    if (x == 1) CopyPixelKeyed(target, source);
  } else {
    int32_t x = 0;
    for (; x + 2 <= width; x += 2) CopyPairKeyed(target + x, source + x);
    if (x < width) CopyPixelKeyed(target + x, source + x);
  }
}

}  // namespace easel
