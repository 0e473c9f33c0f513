// Small image files for the chat tests: 24-bit BMP (bottom-up rows) and uncompressed 24-bit TGA
// (top-down), painted by rgbAt(x, y) -> 0xRRGGBB with y = 0 at the top.
#pragma once

#include <cstdint>
#include <vector>

namespace chattest {

inline void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

inline void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

inline void PutBgr(std::vector<uint8_t>& out, uint32_t rgb) {
  out.push_back(rgb & 0xFF);
  out.push_back((rgb >> 8) & 0xFF);
  out.push_back((rgb >> 16) & 0xFF);
}

template <class RgbAt>
std::vector<uint8_t> BmpFile(int width, int height, RgbAt rgbAt) {
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = stride * static_cast<uint32_t>(height);
  std::vector<uint8_t> out{'B', 'M'};
  Put32(out, 14 + 40 + pixelBytes);
  Put32(out, 0);
  Put32(out, 14 + 40);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // uncompressed
  Put32(out, pixelBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    for (int x = 0; x < width; ++x) PutBgr(out, rgbAt(x, y));
    while (out.size() - rowStart < stride) out.push_back(0);
  }
  return out;
}

template <class RgbAt>
std::vector<uint8_t> TgaFile(int width, int height, RgbAt rgbAt) {
  std::vector<uint8_t> out{0, 0, 2, 0, 0, 0, 0, 0};  // true colour, no colour map
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint32_t>(width));
  Put16(out, static_cast<uint32_t>(height));
  out.push_back(24);
  out.push_back(0x20);  // first row at the top
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) PutBgr(out, rgbAt(x, y));
  return out;
}

}  // namespace chattest
