// Generates the program's embedded art at build time: the main icon (224) as a .ico file.
// Usage: mkart icon OUT.ico
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

// A 32 x 32 icon: a gold diamond on deep blue, with a light rim.
uint32_t IconPixel(int x, int y) {
  const int cx = x - 16, cy = y - 16;
  const int d = (cx < 0 ? -cx : cx) + (cy < 0 ? -cy : cy);
  if (d <= 9) return 0xFFE8B830;
  if (d <= 11) return 0xFFF8F0D0;
  if (x < 1 || y < 1 || x > 30 || y > 30) return 0xFF101830;
  return 0xFF1C3870;
}

std::vector<uint8_t> MakeIcon() {
  const int size = 32;
  const uint32_t maskBytes = size * (size / 8);
  const uint32_t imageBytes = 40 + size * size * 4 + maskBytes;
  std::vector<uint8_t> out;
  Put16(out, 0);  // ICONDIR
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(size);  // ICONDIRENTRY
  out.push_back(size);
  out.push_back(0);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, imageBytes);
  Put32(out, 6 + 16);
  Put32(out, 40);  // BITMAPINFOHEADER, height doubled for the mask
  Put32(out, size);
  Put32(out, size * 2);
  Put16(out, 1);
  Put16(out, 32);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) Put32(out, IconPixel(x, y));
  out.insert(out.end(), maskBytes, 0);
  return out;
}

bool WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "icon") == 0) {
    if (WriteFile(argv[2], MakeIcon())) return 0;
    std::fprintf(stderr, "mkart: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(stderr, "usage: mkart icon OUT.ico\n");
  return 2;
}
