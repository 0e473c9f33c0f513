// libFuzzer target: the recorder and its flight ring. The first two bytes size the ring (16 to
// 4111 bytes); the rest is a run of messages, each a byte that picks the receiver, a byte that
// advances the clock, two bytes of length and the body. Every message goes through its
// recording wrapper to the receiver; after each, the ring must read back as a well-formed
// session of whole frames, no larger than the ring, ending with that message when it fit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/WorldUnderFuzz.h"
#include "modules/steer/SessionReader.h"
#include "world/recorder/RecordingReceiver.h"
#include "world/recorder/SessionRecorder.h"

namespace {

// The ring's frames read back; traps on anything that is not as it must be.
void CheckRing(const CFlightRing& ring, uint16_t kind, const uint8_t* body, uint32_t length) {
  const CFlightRing::Contents contents = ring.View();
  if (contents.size[0] + contents.size[1] > ring.Capacity()) __builtin_trap();
  std::vector<uint8_t> file(kRecordFileHeader, kRecordFileHeader + sizeof kRecordFileHeader);
  for (int i = 0; i < 2; ++i)
    if (contents.size[i] > 0)
      file.insert(file.end(), contents.part[i], contents.part[i] + contents.size[i]);
  CSessionReader reader(file.data(), file.size());
  SessionFrame frame{}, last{};
  uint32_t frames = 0;
  while (reader.Next(&frame, nullptr) == CSessionReader::Step::kFrame) {
    last = frame;
    ++frames;
  }
  if (reader.MalformedCount() != 0 || frames != contents.messages) __builtin_trap();
  if (kRecordFrameHeadSize + length > ring.Capacity()) return;  // not kept
  if (frames == 0 || last.messageKind != kind || last.length != length ||
      (length > 0 && std::memcmp(last.body, body, length) != 0))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const uint16_t kKinds[] = {5, 1, 2, 4, 11};
  WorldUnderFuzz world;
  CSessionRecorder recorder(world.services);
  recorder.Start(16 + ((data[0] | (data[1] << 8)) % 4096), nullptr);
  CRecordingReceiver recorded[5] = {
      {*world.ForKind(5), 5, 5, recorder}, {*world.ForKind(1), 5, 1, recorder},
      {*world.ForKind(2), 5, 2, recorder}, {*world.ForKind(4), 5, 4, recorder},
      {*world.ForKind(11), 5, 11, recorder}};
  size_t at = 2;
  while (size - at >= 4) {
    const uint8_t pick = data[at] % 5;
    world.services.tick += data[at + 1];
    size_t length = data[at + 2] | (data[at + 3] << 8);
    at += 4;
    if (length > size - at) length = size - at;
    DeliverExact(&recorded[pick], data + at, length);
    CheckRing(recorder.Flight(), kKinds[pick], data + at, static_cast<uint32_t>(length));
    at += length;
  }
  return 0;
}
