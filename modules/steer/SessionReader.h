// Reader of session files: server messages framed as (class, kind, body) with the delay after
// the frame before, played by the input driver as if a server sent them. Portable (no
// platform headers); the layout is in docs/world.md.
//
// File:  "ZOSN" (4 bytes), version (u32, 1), then frames.
// Frame: marker u16 0x5346 ("FS"), class u16, kind u16, reserved u16 (0), delay ms u32,
//        body length u32 (at most kMaxBody), body.
// A frame whose header is wrong is malformed: the reader counts it and looks for the next
// marker one byte further on; a body that runs past the end is malformed and ends the file.
#pragma once

#include <cstddef>
#include <cstdint>

struct SessionFrame {
  uint16_t messageClass;
  uint16_t messageKind;
  uint32_t delayMs;
  const uint8_t* body;  // inside the reader's data
  uint32_t length;
};

constexpr uint32_t kSessionVersion = 1;
constexpr uint16_t kSessionFrameMarker = 0x5346;
constexpr size_t kSessionHeaderSize = 8;
constexpr size_t kSessionFrameHeaderSize = 16;
constexpr uint32_t kSessionMaxBody = 65536;

class CSessionReader {
 public:
  enum class Step { kFrame, kMalformed, kEnd };

  // data (size bytes, the whole file) stays the caller's and must outlive the reader.
  CSessionReader(const uint8_t* data, size_t size);

  // False when the file header is not a session file of this version (nothing is read then).
  bool Valid() const { return m_Valid; }
  // The next frame; kMalformed with *reason (a literal) for a bad frame, kEnd at the end.
  Step Next(SessionFrame* frame, const char** reason);
  // Offset of the next byte to read.
  size_t Offset() const { return m_Offset; }
  uint32_t MalformedCount() const { return m_Malformed; }

 private:
  Step Malformed(const char* text, const char** reason, size_t resumeAt);

  const uint8_t* m_Data;
  size_t m_Size;
  size_t m_Offset;
  bool m_Valid;
  uint32_t m_Malformed = 0;
};
