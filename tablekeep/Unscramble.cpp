/*
 * XORs a buffer in place with a repeating four-byte key, eight bytes at a time and then byte by
 * byte.
 */
#include "tablekeep/Unscramble.h"

#include <cstring>

namespace tablekeep {

void XorKeyStream(uint8_t* data, size_t count, uint32_t key) {
  uint8_t keyBytes[8];
  // Key 0x11223344 gives 44 33 22 11 44 33 22 11.
  for (int i = 0; i < 8; ++i) keyBytes[i] = static_cast<uint8_t>(key >> (8 * (i % 4)));
  uint64_t group;
  std::memcpy(&group, keyBytes, sizeof group);  // both halves equal the key, in byte order
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    // Copying through memcpy allows data at any alignment.
    std::memcpy(&word, data + i, sizeof word);
    word ^= group;
    std::memcpy(data + i, &word, sizeof word);
  }
  // The tail starts at a multiple of eight, so the key restarts at its first byte.
  for (size_t j = 0; i < count; ++i, ++j) data[i] ^= keyBytes[j];
}

void Unscramble(uint8_t* buffer, uint32_t n) {
  if (buffer == nullptr) return;
  XorKeyStream(buffer, n, ScrambleKey(n));
}

}  // namespace tablekeep
