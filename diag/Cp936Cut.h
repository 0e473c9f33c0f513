// Cutting code page 936 text at a byte bound: a lead byte 0x81-0xFE takes the byte after it,
// so a cut keeps whole characters and never leaves a lead byte alone at the end (a reader
// would take the byte after the text, a line break or a closing quote, as its second byte).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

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

// A bounded format into text (size bytes, at least 1): a text that does not fit (the runtime's
// formatter may answer -1 for it) ends on a whole character within size - 1 bytes.
inline void FormatWholeCp936V(char* text, size_t size, const char* format, va_list args) {
  text[0] = '\0';
  const int written = std::vsnprintf(text, size, format, args);
  if (written < 0 || static_cast<size_t>(written) >= size)
    text[Cp936WholePrefix(text, size - 1)] = '\0';
}

inline void FormatWholeCp936(char* text, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
inline void FormatWholeCp936(char* text, size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatWholeCp936V(text, size, format, args);
  va_end(args);
}
