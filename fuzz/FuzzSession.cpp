// libFuzzer target: a session file played to the five world receivers, every frame's body in a
// block of exactly its size (a read past a body is an AddressSanitizer report).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/WorldUnderFuzz.h"
#include "modules/steer/SessionPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WorldUnderFuzz world;
  std::vector<ExactForwarder> forwarders;
  forwarders.reserve(5);
  CSessionPlayer player(std::vector<uint8_t>(data, data + size), nullptr);
  for (uint32_t kind : {5u, 1u, 2u, 4u, 11u}) {
    forwarders.emplace_back(world.ForKind(kind));
    player.Register(&forwarders.back(), 5, kind);
  }
  // Half the frames' time first, so that a frame also waits for its turn across two calls.
  player.Play(size * 16);
  player.Play(UINT32_MAX);
  return 0;
}
