// Little-endian fields of a server message body, read without alignment assumptions. The
// caller has checked that the body holds offset + size bytes.
#pragma once

#include <cstdint>
#include <cstring>

#include "sdk/ILogbook.h"

namespace body {

inline uint16_t U16(const void* buffer, uint32_t offset) {
  const uint8_t* b = static_cast<const uint8_t*>(buffer) + offset;
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

inline uint32_t U32(const void* buffer, uint32_t offset) {
  const uint8_t* b = static_cast<const uint8_t*>(buffer) + offset;
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
         (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

inline int32_t I32(const void* buffer, uint32_t offset) {
  const uint32_t value = U32(buffer, offset);
  int32_t result;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

// A uid: low 32 bits first.
inline uint64_t Uid(const void* buffer, uint32_t offset) {
  return static_cast<uint64_t>(U32(buffer, offset)) |
         (static_cast<uint64_t>(U32(buffer, offset + 4)) << 32);
}

inline const uint8_t* At(const void* buffer, uint32_t offset) {
  return static_cast<const uint8_t*>(buffer) + offset;
}

}  // namespace body

// The colour of every trace line the receivers write (the load-time line excepted).
constexpr uint32_t kWorldTraceColour = kTraceColourWorld;
