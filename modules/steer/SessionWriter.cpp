/*
 * Builds a session file in memory by appending little-endian bytes to one growing vector: the
 * header first, then frames in the order of the Frame calls.
 */
#include "modules/steer/SessionWriter.h"

#include "modules/steer/SessionReader.h"

CSessionWriter::CSessionWriter() {
  m_Bytes = {'Z', 'O', 'S', 'N'};
  U32(kSessionVersion);
}

void CSessionWriter::Frame(uint16_t messageClass, uint16_t messageKind, uint32_t delayMs,
                           const std::vector<uint8_t>& body) {
  U16(kSessionFrameMarker);
  U16(messageClass);
  U16(messageKind);
  // The reserved field: CSessionReader rejects the frame unless it is 0.
  U16(0);
  U32(delayMs);
  // The body must stay within kSessionMaxBody, or CSessionReader reports the frame as malformed.
  U32(static_cast<uint32_t>(body.size()));
  m_Bytes.insert(m_Bytes.end(), body.begin(), body.end());
}

void CSessionWriter::Raw(const std::vector<uint8_t>& bytes) {
  m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

void CSessionWriter::U16(uint16_t value) {
  m_Bytes.push_back(static_cast<uint8_t>(value));
  m_Bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void CSessionWriter::U32(uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) m_Bytes.push_back(static_cast<uint8_t>(value >> shift));
}
