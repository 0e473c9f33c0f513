// The session file layout as the recorder writes it (docs/world.md; Steer reads it): the
// 8-byte file header and the 16-byte head of each frame, encoded little-endian byte by byte so
// that the bytes do not depend on the machine. Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kRecordHostLittleEndian = true;
#else
constexpr bool kRecordHostLittleEndian = false;
#endif

// Writes the head of one frame into the 16 bytes at out, little-endian (whole words on a
// little-endian host: the ring reads them back as words).
inline void EncodeFrameHead(uint16_t messageClass, uint16_t messageKind, uint32_t delayMs,
                            uint32_t length, uint8_t* out) {
  const uint32_t words[4] = {kRecordFrameMarker | (uint32_t{messageClass} << 16),
                             messageKind, delayMs, length};
  if (kRecordHostLittleEndian) {
    std::memcpy(out, words, sizeof words);
    return;
  }
  for (size_t i = 0; i < kRecordFrameHeadSize; ++i)
    out[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
}

// The 32-bit field at offset of an encoded head (8: the delay, 12: the body length).
inline uint32_t FrameHeadWord(const uint8_t* head, size_t offset) {
  if (kRecordHostLittleEndian) {
    uint32_t word = 0;
    std::memcpy(&word, head + offset, sizeof word);
    return word;
  }
  return uint32_t{head[offset]} | (uint32_t{head[offset + 1]} << 8) |
         (uint32_t{head[offset + 2]} << 16) | (uint32_t{head[offset + 3]} << 24);
}
