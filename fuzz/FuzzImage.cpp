// libFuzzer target: the image decoding behind the canvas library and the toolkit's image cache
// (BMP, TGA, PNG files of a player's Data folder), over any file content.
#include <cstddef>
#include <cstdint>

#include "modules/easel/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0x7FFFFFFFu) return 0;
  easel::DecodedImage image;
  image.width = -5;  // a refusal leaves the image as it was
  const bool decoded = easel::DecodeImage(data, static_cast<uint32_t>(size), image);
  if (!decoded && (image.width != -5 || !image.pixels.empty())) __builtin_trap();
  if (decoded && (image.width <= 0 || image.height <= 0 ||
                  int64_t{image.width} * image.height > easel::kMaxImagePixels ||
                  image.pixels.size() != static_cast<size_t>(image.width) * image.height))
    __builtin_trap();
  return 0;
}
