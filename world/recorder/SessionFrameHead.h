// The session file layout as the recorder writes it (docs/world.md; Steer reads it): the
// 8-byte file header and the 16-byte head of each frame, encoded little-endian byte by byte so
// that the bytes do not depend on the machine. Portable.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint16_t kRecordFrameMarker = 0x5346;
constexpr uint32_t kRecordMaxBody = 65536;
constexpr size_t kRecordFrameHeadSize = 16;

// "ZOSN" and version 1.
constexpr uint8_t kRecordFileHeader[8] = {'Z', 'O', 'S', 'N', 1, 0, 0, 0};

// The frame head as it lies in the file.
struct RecordFrameHead {
  uint16_t marker;
  uint16_t messageClass;
  uint16_t messageKind;
  uint16_t reserved;
  uint32_t delayMs;
  uint32_t length;
};
static_assert(sizeof(RecordFrameHead) == kRecordFrameHeadSize, "frame head is 16 bytes");
static_assert(offsetof(RecordFrameHead, messageClass) == 2 &&
                  offsetof(RecordFrameHead, messageKind) == 4 &&
                  offsetof(RecordFrameHead, reserved) == 6 &&
                  offsetof(RecordFrameHead, delayMs) == 8 && offsetof(RecordFrameHead, length) == 12,
              "frame head offsets");

// Writes the head of one frame into out, little-endian.
inline void EncodeFrameHead(uint16_t messageClass, uint16_t messageKind, uint32_t delayMs,
                            uint32_t length, uint8_t (&out)[kRecordFrameHeadSize]) {
  const uint32_t words[4] = {kRecordFrameMarker | (uint32_t{messageClass} << 16),
                             messageKind, delayMs, length};
  for (size_t word = 0; word < 4; ++word) {
    out[4 * word] = static_cast<uint8_t>(words[word]);
    out[4 * word + 1] = static_cast<uint8_t>(words[word] >> 8);
    out[4 * word + 2] = static_cast<uint8_t>(words[word] >> 16);
    out[4 * word + 3] = static_cast<uint8_t>(words[word] >> 24);
  }
}

// The delay and body length fields of an encoded head.
inline uint32_t FrameHeadWord(const uint8_t* head, size_t offset) {
  return uint32_t{head[offset]} | (uint32_t{head[offset + 1]} << 8) |
         (uint32_t{head[offset + 2]} << 16) | (uint32_t{head[offset + 3]} << 24);
}
