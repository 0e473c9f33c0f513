// A whole CSE file read into memory and unscrambled, read line by line.
#pragma once

#include <cstdint>

namespace tablekeep {

class CCseText {
 public:
  enum class LineResult { kLine, kTooLong, kEnd };

  CCseText() = default;
  ~CCseText();
  CCseText(const CCseText&) = delete;
  CCseText& operator=(const CCseText&) = delete;

  // Reads and unscrambles the file; false when it cannot be opened, is empty, cannot be read
  // whole or its buffer cannot be allocated.
  bool Open(const char* path);
  // Takes over a text already in memory (length bytes at data, scrambled); used by the fuzz
  // target and the tool. Same failures as Open.
  bool OpenMemory(const uint8_t* data, uint32_t length);
  // Copies the next line into destination (size bytes) with its CR LF replaced by LF and a NUL.
  // kTooLong: the line does not fit ("pString size too small!" to the debugger output); the
  // next call then returns an empty line. kEnd: a NUL starts the line, or the rest of the text
  // has no CR LF of its own.
  LineResult ReadLine(char* destination, int32_t size);

 private:
  bool Allocate(uint32_t length);
  void Finish();

  uint8_t* m_buffer = nullptr;
  uint32_t m_length = 0;
  uint32_t m_cursor = 0;
};

}  // namespace tablekeep
