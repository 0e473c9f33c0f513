/*
 * Writes a picture as a BMP file through stb_image_write, whose function bodies are compiled here
 * because of the macro set before its include.
 */
#include "tools/worldgen/Picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace worldgen {

bool WriteBmp(const std::string& path, const Picture& picture) {
  std::vector<uint8_t> bytes;
  bytes.reserve(picture.pixels.size() * 3);
  // The library takes packed red, green, blue bytes with the top row first, the order pixels
  // already has.
  for (const Rgb& c : picture.pixels) {
    bytes.push_back(c.red);
    bytes.push_back(c.green);
    bytes.push_back(c.blue);
  }
  return stbi_write_bmp(path.c_str(), picture.width, picture.height, 3, bytes.data()) != 0;
}

}  // namespace worldgen
