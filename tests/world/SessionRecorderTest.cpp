// The session recorder behind the world's receivers: every message recorded (class, kind, the
// delay since the one before, the body as delivered) before the receiver sees it unchanged;
// the whole-session sink and its failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/steer/SessionReader.h"
#include "tests/world/WorldDoubles.h"
#include "world/ThingRegistry.h"
#include "world/receivers/ChangeMapDataReceiver.h"
#include "world/receivers/CountFeeDataReceiver.h"
#include "world/receivers/MainActionDataReceiver.h"
#include "world/recorder/RecordingReceiver.h"
#include "world/recorder/SessionRecorder.h"
#include "world/recorder/SessionSink.h"

namespace {

using worldtest::Body;
using worldtest::FakeFactory;
using worldtest::FakeServices;
using worldtest::FakeThing;

struct Recorded {
  uint16_t messageClass, messageKind;
  uint32_t delayMs;
  std::vector<uint8_t> body;
  bool operator==(const Recorded& o) const {
    return messageClass == o.messageClass && messageKind == o.messageKind &&
           delayMs == o.delayMs && body == o.body;
  }
};

std::vector<Recorded> Frames(const std::vector<uint8_t>& file) {
  CSessionReader reader(file.data(), file.size());
  std::vector<Recorded> frames;
  SessionFrame frame{};
  while (reader.Next(&frame, nullptr) == CSessionReader::Step::kFrame)
    frames.push_back({frame.messageClass, frame.messageKind, frame.delayMs,
                      std::vector<uint8_t>(frame.body, frame.body + frame.length)});
  EXPECT_EQ(reader.MalformedCount(), 0u);
  return frames;
}

std::vector<uint8_t> FlightFile(const CFlightRing& ring) {
  std::vector<uint8_t> file(kRecordFileHeader, kRecordFileHeader + 8);
  const CFlightRing::Contents contents = ring.View();
  for (int i = 0; i < 2; ++i)
    if (contents.size[i] > 0)
      file.insert(file.end(), contents.part[i], contents.part[i] + contents.size[i]);
  return file;
}

// A whole-session file in memory that can be made to fail.
class MemorySink final : public ISessionSink {
 public:
  bool Write(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
             uint32_t length) override {
    ++writes;
    if (full) return false;
    bytes.insert(bytes.end(), head, head + kRecordFrameHeadSize);
    const auto* b = static_cast<const uint8_t*>(body);
    if (length > 0) bytes.insert(bytes.end(), b, b + length);
    return true;
  }
  const char* Name() const override { return "Log\\session_0102030405.zos"; }
  std::vector<uint8_t> bytes{kRecordFileHeader, kRecordFileHeader + 8};
  bool full = false;
  int writes = 0;
};

class SessionRecorderTest : public ::testing::Test {
 protected:
  CThingRegistry registry;
  FakeFactory factory{&registry};
  FakeServices services{&registry, &factory};
  CSessionRecorder recorder{services};
  CMainActionDataReceiver mainAction{services};
  CChangeMapDataReceiver changeMap{services};
  CCountFeeDataReceiver countFee{services};
  // as the world registers them: each wrapper calls its own receiver's class directly
  CRecordingReceiverOf<CMainActionDataReceiver> recordedAction{mainAction, 5, 5, recorder};
  CRecordingReceiverOf<CChangeMapDataReceiver> recordedMap{changeMap, 5, 4, recorder};
  CRecordingReceiverOf<CCountFeeDataReceiver> recordedFee{countFee, 5, 11, recorder};
};

TEST_F(SessionRecorderTest, EachMessageIsRecordedAsDeliveredAndTheReceiverSeesItUnchanged) {
  MemorySink sink;
  services.tick = 7000;
  recorder.Start(4096, &sink);
  FakeThing* thing = new FakeThing(0x0000000600000009ull, &registry);
  registry.Add(thing);
  Body action;
  action.Uid(9, 6).U16(0x8002).Text("walk");
  services.tick = 7120;
  EXPECT_EQ(recordedAction.OnReceived(action.Data(), action.Size()), 1);
  Body unknown;
  unknown.Uid(3, 4).U16(17);
  services.tick = 7155;
  EXPECT_EQ(recordedAction.OnReceived(unknown.Data(), unknown.Size()), 0);
  Body map;
  map.U32(1).I32(2).I32(300).I32(-40);
  services.tick = 9000;
  services.loadMs = 25;
  EXPECT_EQ(recordedMap.OnReceived(map.Data(), map.Size()), 1);
  const uint8_t shortFee[3] = {0xD1, 0xD2, 0xD3};
  EXPECT_EQ(recordedFee.OnReceived(shortFee, sizeof shortFee), 0);
  EXPECT_EQ(recordedFee.OnReceived(nullptr, 200), 0);  // no body: recorded empty

  const std::vector<Recorded> expected = {
      {5, 5, 120, action.bytes},
      {5, 5, 35, unknown.bytes},
      {5, 4, 1845, map.bytes},
      {5, 11, 25, {0xD1, 0xD2, 0xD3}},  // the load's 25 ms lie between
      {5, 11, 0, {}},
  };
  EXPECT_EQ(Frames(sink.bytes), expected);
  EXPECT_EQ(Frames(FlightFile(recorder.Flight())), expected);
  EXPECT_EQ(recorder.Flight().View().spanMs, 35u + 1845u + 25u);

  // The receivers did what they do without the recorder, lines and all.
  ASSERT_EQ(thing->calls.size(), 1u);
  EXPECT_EQ(thing->calls[0].action, 0x8002u);
  EXPECT_EQ(thing->calls[0].data, std::vector<uint8_t>({'w', 'a', 'l', 'k'}));
  ASSERT_EQ(services.loads.size(), 1u);
  EXPECT_EQ(services.loads[0].x, 300);
  EXPECT_EQ(services.log.Lines(),
            (std::vector<std::string>{
                "Error : CMainActionDataReceiver::OnReceived() : ROOTTHING_SC_MAIN_ACTION, can "
                "not find uid = 0000000300000004, MSG=17",
                "载入地图耗时 25",
                "Error : CCountFeeDataReceiver::OnReceived() : buffer size error!",
                "Error : CCountFeeDataReceiver::OnReceived() : buffer size error!"}));
}

TEST_F(SessionRecorderTest, ABodyTooLongForAFrameIsDeliveredButNotRecorded) {
  MemorySink sink;
  recorder.Start(1 << 20, &sink);
  Body huge;
  huge.Fill(140, 0).Fill(65536 - 140 + 1, 'x');
  EXPECT_EQ(recordedFee.OnReceived(huge.Data(), huge.Size()), 1);
  Body largest;
  largest.Fill(140, 0).Fill(65536 - 140, 'y');
  EXPECT_EQ(recordedFee.OnReceived(largest.Data(), largest.Size()), 1);
  EXPECT_EQ(services.notices.size(), 2u);
  const std::vector<Recorded> frames = Frames(sink.bytes);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].body.size(), 65536u);
  EXPECT_EQ(recorder.Flight().View().messages, 1u);
}

TEST_F(SessionRecorderTest, ASinkThatFailsStopsTheRecordingWithOneLineAndTheGameGoesOn) {
  MemorySink sink;
  recorder.Start(4096, &sink);
  Body map;
  map.U32(0).I32(3).I32(4).I32(5);  // change kind 0: acknowledged, nothing loaded
  EXPECT_EQ(recordedMap.OnReceived(map.Data(), map.Size()), 1);
  sink.full = true;
  for (int n = 0; n < 3; ++n) EXPECT_EQ(recordedMap.OnReceived(map.Data(), map.Size()), 1);
  EXPECT_EQ(sink.writes, 2);
  EXPECT_FALSE(recorder.Recording());
  EXPECT_EQ(services.log.Lines(),
            std::vector<std::string>{
                "Session recording stopped: Log\\session_0102030405.zos cannot be written"});
  EXPECT_EQ(Frames(sink.bytes).size(), 1u);
  EXPECT_EQ(recorder.Flight().View().messages, 4u);  // the flight ring goes on
}

}  // namespace
