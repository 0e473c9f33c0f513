// The CSE scrambling transform: every byte XOR-ed with a key stream that depends only on the
// length. Its own inverse, so the same call scrambles and unscrambles.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tablekeep {

// The 32-bit key for a transform over n bytes: the complement of n.
inline uint32_t ScrambleKey(uint32_t n) { return ~n; }

// XORs count bytes of data with the four bytes of key, lowest first, repeated.
void XorKeyStream(uint8_t* data, size_t count, uint32_t key);

// Called on a whole CSE file buffer of at least n bytes (n = file length + 3): combines the
// first n bytes, in place, with the key stream of n.
void Unscramble(uint8_t* buffer, uint32_t n);

// Scrambles (or unscrambles) a complete table text of length bytes in place: the key of a text
// of L bytes is that of n = L + 3.
inline void ScrambleText(uint8_t* text, uint32_t length) {
  XorKeyStream(text, length, ScrambleKey(length + 3u));
}

}  // namespace tablekeep
