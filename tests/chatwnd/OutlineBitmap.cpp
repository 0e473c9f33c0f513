// Writes the chat tests' outline bitmap: a 24-bit BMP of 50 x 40 pixels, white except the panel
// (10, 5)-(40, 35) in grey and the near-white pixel (255, 255, 254) at (0, 0).
// Usage: outline_bitmap OUT
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 40;

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Red, green, blue of the pixel at (x, y), y = 0 at the top.
void PixelAt(int x, int y, uint8_t rgb[3]) {
  const bool panel = x >= 10 && x < 40 && y >= 5 && y < 35;
  rgb[0] = rgb[1] = rgb[2] = panel ? 0x80 : 0xFF;
  if (x == 0 && y == 0) rgb[2] = 0xFE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: outline_bitmap OUT\n");
    return 2;
  }
  const uint32_t stride = (kWidth * 3 + 3) & ~3u;
  const uint32_t pixelBytes = stride * kHeight;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 14 + 40 + pixelBytes);
  Put32(out, 0);
  Put32(out, 14 + 40);
  Put32(out, 40);
  Put32(out, kWidth);
  Put32(out, kHeight);  // bottom-up rows
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, pixelBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = kHeight - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    for (int x = 0; x < kWidth; ++x) {
      uint8_t rgb[3];
      PixelAt(x, y, rgb);
      out.push_back(rgb[2]);
      out.push_back(rgb[1]);
      out.push_back(rgb[0]);
    }
    while (out.size() - rowStart < stride) out.push_back(0);
  }
  FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) return 1;
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
