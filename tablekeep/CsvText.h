// A whole CSV file read into memory through the C library in text mode (so the platform's
// line-end translation applies, as it does to line reads), handed out in the pieces that line
// reads into the 8192-byte buffer would return. The table that reads it keeps it.
#pragma once

#include <cstddef>
#include <cstdio>

#include "tablekeep/SplitLine.h"

namespace tablekeep {

class CCsvText {
 public:
  CCsvText() = default;
  ~CCsvText();
  CCsvText(const CCsvText&) = delete;
  CCsvText& operator=(const CCsvText&) = delete;

  // Reads the rest of file (opened in text mode by the caller, who closes it); false when
  // nothing is left to read or memory runs out.
  bool Read(std::FILE* file);
  // The next piece where it lies: up to and including the next LF, at most 8191 bytes, or what
  // is left. *cut: the piece ends in the middle of a line, so the byte after it is the next
  // piece's. False at the end of the text.
  bool NextPiece(LineSpan* piece, bool* cut);
  size_t Position() const { return m_cursor; }
  size_t Length() const { return m_length; }

 private:
  bool Reserve(size_t capacity);

  char* m_buffer = nullptr;
  size_t m_capacity = 0;  // bytes of text the buffer holds, besides the scan's room
  size_t m_length = 0;
  size_t m_cursor = 0;
};

}  // namespace tablekeep
