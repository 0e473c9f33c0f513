#include "modules/ijl15/JpegWriter.h"

#include <cstdio>
#include <vector>

#include "sdk/JpegLibrary.h"

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

bool SourceFits(const JpegCoreProperties& p) {
  const bool colourKnown = p.dibColour == kJpegColourBgr || p.dibColour == kJpegColourRgb;
  return p.dibBytes != nullptr && p.dibWidth > 0 && p.dibHeight > 0 && p.dibPadBytes >= 0 &&
         p.dibPadBytes < 4 && p.dibChannels == 3 && colourKnown;
}

bool TargetFits(const JpegCoreProperties& p) {
  return p.jpgFile != nullptr && p.jpgFile[0] != '\0' && p.jpgWidth == p.dibWidth &&
         p.jpgHeight == p.dibHeight && p.jpgChannels == 3 && p.jpgColour == kJpegColourYCbCr &&
         p.jpgQuality >= 1 && p.jpgQuality <= 100;
}

// The source rows as packed RGB, the encoder's order.
std::vector<unsigned char> PackedRgb(const JpegCoreProperties& p) {
  const size_t rowBytes = static_cast<size_t>(p.dibWidth) * 3;
  std::vector<unsigned char> rgb(rowBytes * static_cast<size_t>(p.dibHeight));
  const bool swap = p.dibColour == kJpegColourBgr;
  for (int32_t row = 0; row < p.dibHeight; ++row) {
    const uint8_t* from = p.dibBytes + row * (rowBytes + p.dibPadBytes);
    unsigned char* to = rgb.data() + row * rowBytes;
    for (size_t x = 0; x < rowBytes; x += 3) {
      to[x] = from[x + (swap ? 2 : 0)];
      to[x + 1] = from[x + 1];
      to[x + 2] = from[x + (swap ? 0 : 2)];
    }
  }
  return rgb;
}

void AppendToFile(void* context, void* data, int size) {
  auto* file = static_cast<std::FILE*>(context);
  std::fwrite(data, 1, static_cast<size_t>(size), file);
}

}  // namespace

int32_t WriteJpegFile(const JpegCoreProperties& properties) {
  if (!SourceFits(properties)) return kJpegBadSource;
  if (!TargetFits(properties)) return kJpegBadTarget;
  const std::vector<unsigned char> rgb = PackedRgb(properties);
  std::FILE* file = std::fopen(properties.jpgFile, "wb");
  if (file == nullptr) return kJpegCannotWrite;
  const int encoded = stbi_write_jpg_to_func(AppendToFile, file, properties.dibWidth,
                                             properties.dibHeight, 3, rgb.data(),
                                             properties.jpgQuality);
  const bool written = std::ferror(file) == 0;
  const bool closed = std::fclose(file) == 0;
  if (encoded == 0 || !written || !closed) {
    std::remove(properties.jpgFile);
    return kJpegCannotWrite;
  }
  return kJpegOk;
}
