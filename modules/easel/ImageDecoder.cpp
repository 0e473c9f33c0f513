#include "modules/easel/ImageDecoder.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "modules/easel/PixelOps.h"

#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace easel {

namespace {

// The decoder reads through these callbacks so that a file that ends too early is noticed: the
// decoder itself fills missing bytes with zeros or leaves them unwritten. It reads in two ways:
// refills of its own buffer (the target of its very first read), which may come back short at
// the end of the file but never empty while the image needs more, and reads straight into the
// image, which must be served in full.
struct FileImageReader {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  uint32_t position = 0;
  const char* refillBuffer = nullptr;
  bool ranOut = false;
};

int ReadBytes(void* user, char* out, int wanted) {
  auto& reader = *static_cast<FileImageReader*>(user);
  if (reader.refillBuffer == nullptr) reader.refillBuffer = out;
  const uint32_t left = reader.size - reader.position;
  const uint32_t given = std::min<uint32_t>(left, static_cast<uint32_t>(std::max(wanted, 0)));
  if (given == 0 || (out != reader.refillBuffer && given < static_cast<uint32_t>(wanted)))
    reader.ranOut = true;
  std::memcpy(out, reader.data + reader.position, given);
  reader.position += given;
  return static_cast<int>(given);
}

void SkipBytes(void* user, int count) {
  auto& reader = *static_cast<FileImageReader*>(user);
  if (count < 0) {
    reader.position -= std::min<uint32_t>(reader.position, 0u - static_cast<uint32_t>(count));
    return;
  }
  if (static_cast<uint32_t>(count) > reader.size - reader.position) {
    reader.ranOut = true;
    reader.position = reader.size;
    return;
  }
  reader.position += static_cast<uint32_t>(count);
}

int AtEnd(void* user) {
  const auto& reader = *static_cast<FileImageReader*>(user);
  return reader.position >= reader.size ? 1 : 0;
}

constexpr stbi_io_callbacks kCallbacks{ReadBytes, SkipBytes, AtEnd};

Colour565 FromRgba(const stbi_uc* rgba) {
  if (rgba[3] < 128) return kColourKey;
  return MakeColour565(rgba[0], rgba[1], rgba[2]);
}

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(const uint8_t* bytes, uint32_t size) {
  return size >= sizeof kPngSignature &&
         std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0;
}

// A PNG's chunks each fit in the file, check word included (or it is no PNG). The decoder
// reserves memory for a data chunk by the length it claims as soon as it has read the length
// and the type, so a few bytes claiming gigabytes are refused first.
bool PngChunksFit(const uint8_t* bytes, uint32_t size) {
  if (!IsPng(bytes, size)) return true;
  uint32_t at = sizeof kPngSignature;
  while (size - at >= 8) {  // a chunk's length and type
    const uint8_t* chunk = bytes + at;
    const uint32_t length = uint32_t{chunk[0]} << 24 | uint32_t{chunk[1]} << 16 |
                            uint32_t{chunk[2]} << 8 | chunk[3];
    const uint32_t after = size - at - 8;  // for its data and its check word
    if (length > after || after - length < 4) return false;
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return true;  // cut short before a chunk's type: the decoder finds the missing end itself
}

// The file can hold the pixels its header claims, by the fewest bytes a pixel takes in its
// format: a 1-bit row for BMP, a 2-byte run of 128 pixels for run-length TGA, a byte otherwise,
// and for PNG a 1-bit pixel behind deflate's largest ratio (1032 : 1). The decoder fills a
// picture that its data cannot cover with zeros before the shortage shows, so a truncated file
// of a few kilobytes claiming millions of pixels would cost as much as decoding them.
bool FileCanHoldPixels(const uint8_t* bytes, uint32_t size, int64_t pixels) {
  int64_t pixelsPerByte = 1;
  if (IsPng(bytes, size))
    pixelsPerByte = int64_t{8} * 1032;
  else if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
    pixelsPerByte = 8;
  else if (size >= 3 && (bytes[2] & 8) != 0)  // TGA image types 9 to 11: run-length
    pixelsPerByte = 64;
  return pixels <= int64_t{size} * pixelsPerByte;
}

}  // namespace

bool DecodeImage(const void* data, uint32_t size, DecodedImage& image) {
  if (data == nullptr || size == 0 || size > INT_MAX) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (!PngChunksFit(bytes, size)) return false;
  int width = 0, height = 0, channels = 0;
  FileImageReader header{bytes, size};
  if (stbi_info_from_callbacks(&kCallbacks, &header, &width, &height, &channels) == 0)
    return false;
  if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxImagePixels ||
      !FileCanHoldPixels(bytes, size, int64_t{width} * height))
    return false;

  FileImageReader reader{bytes, size};
  stbi_uc* rgba =
      stbi_load_from_callbacks(&kCallbacks, &reader, &width, &height, &channels, STBI_rgb_alpha);
  if (rgba == nullptr) return false;
  const bool complete = !reader.ranOut;
  if (complete) {
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = FromRgba(rgba + 4 * i);
  }
  stbi_image_free(rgba);
  return complete;
}

}  // namespace easel
