// Writes the chat tests' outline bitmap: a 24-bit BMP of 50 x 40 pixels, white except the panel
// (10, 5)-(40, 35) in grey and the near-white pixel (255, 255, 254) at (0, 0).
// Usage: outline_bitmap OUT
#include <cstdio>

#include "tests/chatwnd/ImageFiles.h"

namespace {

uint32_t PixelAt(int x, int y) {
  if (x == 0 && y == 0) return 0xFFFFFE;
  const bool panel = x >= 10 && x < 40 && y >= 5 && y < 35;
  return panel ? 0x808080 : 0xFFFFFF;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: outline_bitmap OUT\n");
    return 2;
  }
  const std::vector<uint8_t> bytes = chattest::BmpFile(50, 40, PixelAt);
  FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) return 1;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
