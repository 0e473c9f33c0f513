// A whole CSE file read into memory and unscrambled, handed out line by line where it lies.
// The table that reads it keeps it: its rows point into it.
#pragma once

#include <cstdint>

#include "tablekeep/SplitLine.h"

namespace tablekeep {

class CCseText {
 public:
  enum class LineResult { kLine, kTooLong, kEnd };

  CCseText() = default;
  ~CCseText();
  CCseText(const CCseText&) = delete;
  CCseText& operator=(const CCseText&) = delete;
  // Takes over other's text and read position; other is left empty.
  CCseText& operator=(CCseText&& other) noexcept;

  // Reads and unscrambles the file; false when it cannot be opened, is empty, cannot be read
  // whole or its buffer cannot be allocated.
  bool Open(const char* path);
  // Takes over a text already in memory (length bytes at data, scrambled); used by the fuzz
  // target and the tool. Same failures as Open.
  bool OpenMemory(const uint8_t* data, uint32_t length);
  // The next line, up to its CR, where it lies (followed by the CR, which the line may
  // overwrite); the read position moves past the CR and the byte after it. size is the line
  // buffer of the format: a line of more than size - 2 bytes is kTooLong ("pString size too
  // small!" to the debugger output), and the next call then returns an empty line. kEnd: a
  // NUL starts the line, or the rest of the text has no CR of its own.
  LineResult NextLine(int32_t size, LineSpan* line);
  // How far the reading has come.
  uint32_t Position() const { return m_cursor; }
  uint32_t Length() const { return m_length; }

 private:
  bool Allocate(uint32_t length);
  void Finish();

  uint8_t* m_buffer = nullptr;
  uint32_t m_length = 0;
  uint32_t m_cursor = 0;
};

}  // namespace tablekeep
