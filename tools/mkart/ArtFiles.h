// The file formats the generated art is stored in.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkart/Picture.h"

namespace mkart {

using Bytes = std::vector<uint8_t>;

// A 24-bit BMP (bottom-up rows padded to 4 bytes); alpha is dropped.
Bytes BmpFile(const Picture& picture);
// An uncompressed 32-bit TGA with 8 alpha bits, rows from the top.
Bytes TgaFile(const Picture& picture);
// A one-image 32-bit ICO (the picture at most 255 x 255); the AND mask is left clear, alpha
// tells the shape.
Bytes IcoFile(const Picture& picture);

// Writes bytes to path; false when the file cannot be written completely.
bool WriteBytes(const char* path, const Bytes& bytes);

}  // namespace mkart
