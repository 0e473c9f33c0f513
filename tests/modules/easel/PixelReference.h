// Easel's drawing arithmetic written the straightforward way, with a division per channel: what
// the module's faster kernels must reproduce exactly, in tests and beside them in benchmarks.
#pragma once

#include <algorithm>
#include <cstdint>

namespace pixelreference {

constexpr uint16_t kColourKey = 0xF81F;

// One 5-6-5 channel of over laid on under, rounded to the nearest value.
inline int32_t Mix(int32_t over, int32_t under, int32_t alpha) {
  return (over * alpha + under * (255 - alpha) + 127) / 255;
}

// over laid on under with alpha clamped to 0 (only under) to 255 (only over).
inline uint16_t Blend565(uint16_t over, uint16_t under, int32_t alpha) {
  alpha = std::clamp(alpha, 0, 255);
  const int32_t red = Mix(over >> 11, under >> 11, alpha);
  const int32_t green = Mix((over >> 5) & 0x3F, (under >> 5) & 0x3F, alpha);
  const int32_t blue = Mix(over & 0x1F, under & 0x1F, alpha);
  return static_cast<uint16_t>((red << 11) | (green << 5) | blue);
}

// Copies width pixels but the colour key, one at a time (target and source do not overlap).
inline void CopyRowKeyed(uint16_t* target, const uint16_t* source, int32_t width) {
  for (int32_t x = 0; x < width; ++x)
    if (source[x] != kColourKey) target[x] = source[x];
}

}  // namespace pixelreference
