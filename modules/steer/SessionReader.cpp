/*
 * Walks a session file held in memory, one frame per Next call, without copying: a frame's body
 * points into the caller's bytes. The offset is the only cursor. Next moves it past a good frame,
 * and Malformed moves it to the next place worth trying, always forward, so a caller can go on
 * until kEnd even through damaged data.
 */
#include "modules/steer/SessionReader.h"

#include <cstring>

namespace {

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

CSessionReader::CSessionReader(const uint8_t* data, size_t size)
    : m_Data(data), m_Size(size), m_Offset(kSessionHeaderSize) {
  m_Valid = data != nullptr && size >= kSessionHeaderSize && std::memcmp(data, "ZOSN", 4) == 0 &&
            ReadU32(data + 4) == kSessionVersion;
  // An invalid file starts at its end, so Next returns kEnd at once and never reads data, even
  // when it is null.
  if (!m_Valid) m_Offset = size;
}

CSessionReader::Step CSessionReader::Malformed(const char* text, const char** reason,
                                               size_t resumeAt) {
  ++m_Malformed;
  if (reason != nullptr) *reason = text;
  m_Offset = resumeAt;
  // Resynchronise on the next marker; without one the damage runs to the end of the file.
  while (m_Offset + 2 <= m_Size && ReadU16(m_Data + m_Offset) != kSessionFrameMarker) ++m_Offset;
  if (m_Offset + 2 > m_Size) m_Offset = m_Size;
  return Step::kMalformed;
}

CSessionReader::Step CSessionReader::Next(SessionFrame* frame, const char** reason) {
  if (m_Offset >= m_Size) return Step::kEnd;
  const size_t left = m_Size - m_Offset;
  if (left < kSessionFrameHeaderSize)
    return Malformed("truncated frame header", reason, m_Size);
  const uint8_t* header = m_Data + m_Offset;
  if (ReadU16(header) != kSessionFrameMarker)
    return Malformed("no frame marker", reason, m_Offset + 1);
  if (ReadU16(header + 6) != 0) return Malformed("reserved field not 0", reason, m_Offset + 1);
  const uint32_t length = ReadU32(header + 12);
  if (length > kSessionMaxBody) return Malformed("body too long", reason, m_Offset + 1);
  // Comparing with what is left, not adding length to the offset, can't overflow; the header check
  // above keeps the subtraction from wrapping.
  if (length > left - kSessionFrameHeaderSize)
    return Malformed("body runs past the end", reason, m_Size);
  frame->messageClass = ReadU16(header + 2);
  frame->messageKind = ReadU16(header + 4);
  frame->delayMs = ReadU32(header + 8);
  frame->body = header + kSessionFrameHeaderSize;
  frame->length = length;
  m_Offset += kSessionFrameHeaderSize + length;
  return Step::kFrame;
}
