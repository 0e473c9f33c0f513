// Walking CP936 text by characters: a lead byte 0x81-0xFE and the byte after it form one
// double-byte character; every other byte stands alone.
#pragma once

#include <cstddef>

namespace panes {

// Bytes of the character that starts at text (1 or 2; 0 at the NUL). A lead byte followed by
// the NUL counts as one byte, so a walk never passes the end.
inline size_t CharLength(const char* text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead == 0) return 0;
  if (lead >= 0x81 && lead <= 0xFE && text[1] != '\0') return 2;
  return 1;
}

// Length of the longest leading part of text (up to its NUL) of at most limit bytes that ends
// on a character boundary.
inline size_t CutLength(const char* text, size_t limit) {
  size_t length = 0;
  for (size_t next = CharLength(text); next != 0 && length + next <= limit;
       next = CharLength(text + length))
    length += next;
  return length;
}

}  // namespace panes
