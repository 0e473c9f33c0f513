// An RGB picture of the world generator, written as a 24-bit BMP.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace worldgen {

struct Rgb {
  uint8_t red, green, blue;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top

  Picture() = default;
  Picture(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  Rgb& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The colour of the transparent parts of overlay tiles (the canvas's colour key).
constexpr Rgb kColourKey{255, 0, 255};

inline uint16_t To565(Rgb c) {
  return static_cast<uint16_t>(((c.red >> 3) << 11) | ((c.green >> 2) << 5) | (c.blue >> 3));
}

// False when the file cannot be written.
bool WriteBmp(const std::string& path, const Picture& picture);

}  // namespace worldgen
