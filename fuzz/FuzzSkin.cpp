// libFuzzer target: the outline scan of the skinned windows over any picture. The input: the
// width (2 bytes), the key and tolerance colours (3 bytes each), then 24-bit pixels as a bitmap
// file holds them (blue, green, red), as many whole rows as there are. The runs found must be
// exactly the pixels outside the key's range, left to right, none empty or overlapping.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/SkinRuns.h"

namespace {

// Transparency as the outline defines it, worked out here on its own: every channel of the
// pixel (0x00RRGGBB) from the key's value (0x00BBGGRR) to that plus the tolerance's, at most 255.
bool OutsideTheOutline(uint32_t pixel, uint32_t key, uint32_t tolerance) {
  for (int channel = 0; channel < 3; ++channel) {
    const uint32_t low = (key >> (8 * channel)) & 0xFF;
    const uint32_t span = (tolerance >> (8 * channel)) & 0xFF;
    const uint32_t high = low + span > 255 ? 255 : low + span;
    const uint32_t value = (pixel >> (16 - 8 * channel)) & 0xFF;
    if (value < low || value > high) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  const int32_t width = 1 + (data[0] | data[1] << 8) % 2048;
  const uint32_t key = data[2] | data[3] << 8 | uint32_t{data[4]} << 16;
  const uint32_t tolerance = data[5] | data[6] << 8 | uint32_t{data[7]} << 16;
  const size_t rows = (size - 8) / 3 / static_cast<size_t>(width);
  std::vector<uint32_t> pixels(rows * width);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint8_t* p = data + 8 + 3 * i;
    pixels[i] = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
  }
  const skin::KeyRange range(key, tolerance);
  for (size_t y = 0; y < rows; ++y) {
    const uint32_t* row = pixels.data() + y * width;
    std::vector<bool> covered(width, false);
    int32_t lastRight = -1;
    skin::ForEachOpaqueRun(row, width, range, [&](int32_t left, int32_t right) {
      if (left <= lastRight || left >= right || right > width) __builtin_trap();
      for (int32_t x = left; x < right; ++x) covered[x] = true;
      lastRight = right;
    });
    for (int32_t x = 0; x < width; ++x)
      if (covered[x] == OutsideTheOutline(row[x], key, tolerance)) __builtin_trap();
  }
  return 0;
}
