// Cutting code page 936 text at a byte bound: a lead byte 0x81-0xFE takes the byte after it,
// so a cut keeps whole characters and never leaves a lead byte alone at the end (a reader
// would take the byte after the text, a line break or a closing quote, as its second byte).
#pragma once

#include <cstddef>

inline bool IsCp936Lead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// The length of the longest prefix of text of at most limit bytes that ends on a character
// boundary. text holds at least limit bytes or ends in a NUL before them; a NUL at the bound
// itself may be the formatter's cut, so a lead byte just before it is left out. Walks from the
// start, since a second byte can lie in the lead range too.
inline size_t Cp936WholePrefix(const char* text, size_t limit) {
  size_t at = 0;
  while (at < limit && text[at] != '\0') {
    if (!IsCp936Lead(static_cast<unsigned char>(text[at]))) {
      ++at;
    } else if (at + 1 >= limit) {
      break;  // its second byte lies beyond the bound
    } else if (text[at + 1] == '\0') {
      return at + 1;  // a lone lead byte that ends the text itself
    } else {
      at += 2;
    }
  }
  return at;
}

// After a bounded format into text (size bytes) that answered written: a text that did not fit
// (written -1, as the runtime's formatter may answer, or size or more) ends on a whole
// character within size - 1 bytes.
inline void KeepWholeCp936Characters(char* text, size_t size, int written) {
  if (written < 0 || static_cast<size_t>(written) >= size)
    text[Cp936WholePrefix(text, size - 1)] = '\0';
}
