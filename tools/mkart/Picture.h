// A picture of 32-bit 0xAARRGGBB pixels, row after row from the top, as the art generators
// make it and the file writers store it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mkart {

struct Picture {
  Picture(int width, int height, uint32_t fill)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width;
  int height;
  std::vector<uint32_t> pixels;
};

constexpr uint32_t Opaque(uint8_t red, uint8_t green, uint8_t blue) {
  return 0xFF000000u | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}

// The colour step of steps along the way from one opaque colour to another.
constexpr uint32_t MixColours(uint32_t from, uint32_t to, int step, int steps) {
  uint32_t mixed = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    mixed |= static_cast<uint32_t>(a + (b - a) * step / steps) << shift;
  }
  return mixed;
}

// The pixels that the game's keyed copies leave out: pure magenta.
constexpr uint32_t kKeyColour = Opaque(255, 0, 255);

}  // namespace mkart
