// Decoding of image files (BMP, TGA, PNG) held in memory into 5-6-5 pixels, through the
// stb_image decoder.
#pragma once

#include <cstdint>
#include <vector>

namespace easel {

// Images with more pixels than this are refused before anything is decoded.
constexpr int64_t kMaxImagePixels = int64_t{16} * 1024 * 1024;

struct DecodedImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;  // row after row from the top, no padding
};

// Decodes the size bytes at data. Pixels less than half opaque become the colour key. False,
// with image untouched, for data that is no complete image of a known format or is too large.
bool DecodeImage(const void* data, uint32_t size, DecodedImage& image);

}  // namespace easel
