// Byte-wise text helpers that fold only the ASCII letters (texts are code page 936, whose
// double-byte characters must compare byte for byte).
#pragma once

namespace tablekeep {

inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// True when a and b are equal ignoring ASCII letter case; a null text equals nothing.
inline bool EqualNoCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (;; ++a, ++b) {
    if (AsciiUpper(*a) != AsciiUpper(*b)) return false;
    if (*a == '\0') return true;
  }
}

}  // namespace tablekeep
