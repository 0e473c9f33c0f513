/*
 * Serialises a Picture into the complete bytes of a BMP, TGA or ICO file in memory, which
 * WriteBytes then puts on disk in one go. Numbers wider than a byte pass through Put16 and Put32,
 * lowest byte first, so the output doesn't depend on the host's byte order. BMP and ICO share the
 * info header and store rows bottom-up.
 */
#include "tools/mkart/ArtFiles.h"

#include <cstdio>

namespace mkart {

namespace {

void Put16(Bytes& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A BITMAPINFOHEADER of an uncompressed picture; an icon's doubles the height for its mask.
void PutInfoHeader(Bytes& out, const Picture& picture, int heightFactor, int bits) {
  Put32(out, 40);
  Put32(out, picture.width);
  Put32(out, picture.height * heightFactor);
  Put16(out, 1);
  Put16(out, bits);
  // Compression, image size, resolution and palette counts: zero is valid for uncompressed pixels.
  for (int i = 0; i < 6; ++i) Put32(out, 0);
}

}  // namespace

Bytes BmpFile(const Picture& picture) {
  // Rounds the row up to a multiple of 4: a width of 286 gives 858 bytes, stored as 860.
  const uint32_t stride = (picture.width * 3 + 3) & ~3u;
  const uint32_t pixelBytes = stride * picture.height;
  Bytes out{'B', 'M'};
  Put32(out, 14 + 40 + pixelBytes);
  Put32(out, 0);
  Put32(out, 14 + 40);
  PutInfoHeader(out, picture, 1, 24);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t pixel = picture.At(x, y);
      out.insert(out.end(), {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
                             static_cast<uint8_t>(pixel >> 16)});
    }
    out.insert(out.end(), stride - picture.width * 3, 0);
  }
  return out;
}

Bytes TgaFile(const Picture& picture) {
  Bytes out{0, 0, 2};  // no id, no colour map, true colour
  // Nine zero bytes cover the colour map description and the picture's origin.
  out.insert(out.end(), 9, 0);
  Put16(out, picture.width);
  Put16(out, picture.height);
  out.push_back(32);
  out.push_back(0x28);  // rows from the top, 8 alpha bits
  for (uint32_t pixel : picture.pixels) Put32(out, pixel);  // B, G, R, A
  return out;
}

Bytes IcoFile(const Picture& picture) {
  // One mask bit per pixel, rows padded to 32 bits: a 32 x 32 icon needs 128 bytes.
  const uint32_t maskBytes = ((picture.width + 31) / 32 * 4) * picture.height;
  const uint32_t imageBytes = 40 + picture.width * picture.height * 4 + maskBytes;
  Bytes out;
  Put16(out, 0);  // ICONDIR
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(static_cast<uint8_t>(picture.width));  // ICONDIRENTRY
  out.push_back(static_cast<uint8_t>(picture.height));
  out.push_back(0);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, imageBytes);
  // The image data starts right after the 6-byte directory and its single 16-byte entry.
  Put32(out, 6 + 16);
  PutInfoHeader(out, picture, 2, 32);
  for (int y = picture.height - 1; y >= 0; --y)
    for (int x = 0; x < picture.width; ++x) Put32(out, picture.At(x, y));
  out.insert(out.end(), maskBytes, 0);
  return out;
}

bool WriteBytes(const char* path, const Bytes& bytes) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing comes first so that it happens even after a short write; it can also fail itself while
  // flushing buffered data.
  return std::fclose(file) == 0 && ok;
}

}  // namespace mkart
