// libFuzzer target: one message body for one of the five world receivers (the first byte
// picks the kind), delivered in a block of exactly its size.
#include <cstddef>
#include <cstdint>

#include "fuzz/WorldUnderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const uint32_t kKinds[] = {5, 1, 2, 4, 11};
  WorldUnderFuzz world;
  IDataReceiver* receiver = world.ForKind(kKinds[data[0] % 5]);
  DeliverExact(receiver, data + 1, size - 1);
  // The same body again: a thing made by the first now takes its context or action.
  DeliverExact(receiver, data + 1, size - 1);
  return 0;
}
