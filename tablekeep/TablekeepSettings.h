// Settings of the library fixed at build time (CMake cache variables).
#pragma once

#include <cstddef>
#include <cstring>

namespace tablekeep {

#ifndef TABLEKEEP_RES_KEY
#define TABLEKEEP_RES_KEY "wolk"
#endif

// The key handed to the resource manager for .res scripts (CMake: TABLEKEEP_RES_KEY).
constexpr const char kResKey[] = TABLEKEEP_RES_KEY;
constexpr size_t kResKeyBufferSize = sizeof kResKey;
static_assert(kResKeyBufferSize > 1, "the .res key may not be empty");

inline void FillResKey(char (&buffer)[kResKeyBufferSize]) {
  std::memcpy(buffer, kResKey, kResKeyBufferSize);
}

}  // namespace tablekeep
