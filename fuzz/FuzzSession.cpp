// libFuzzer target: a session file played to the five world receivers, every frame's body in a
// block of exactly its size (a read past a body is an AddressSanitizer report).
#include <cstddef>
#include <cstdint>

#include "fuzz/WorldUnderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WorldUnderFuzz world;
  ExactSession session(world, data, size);
  // Half the frames' time first, so that a frame also waits for its turn across two calls.
  session.Player().Play(size * 16);
  session.Player().Play(UINT32_MAX);
  return 0;
}
