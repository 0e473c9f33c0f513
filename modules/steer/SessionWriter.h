// Writes session files in the layout CSessionReader reads (the session generator and the
// tests use it). Portable.
#pragma once

#include <cstdint>
#include <vector>

class CSessionWriter {
 public:
  // Starts the file with its header.
  CSessionWriter();
  // Appends one well-formed frame.
  void Frame(uint16_t messageClass, uint16_t messageKind, uint32_t delayMs,
             const std::vector<uint8_t>& body);
  // Appends bytes as they are (for damaged files).
  void Raw(const std::vector<uint8_t>& bytes);
  const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

 private:
  void U16(uint16_t value);
  void U32(uint32_t value);

  std::vector<uint8_t> m_Bytes;
};
