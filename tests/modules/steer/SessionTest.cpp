// Session files: frames read back as written, damaged frames counted and skipped without ever
// reaching a receiver, delivery by (class, kind) once each frame's delay has passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/steer/SessionPlayer.h"
#include "modules/steer/SessionReader.h"
#include "modules/steer/SessionWriter.h"
#include "sdk/IDataReceiver.h"

namespace {

// Builds session files in memory, reads them frame by frame and plays them to receivers that keep
// what they get. The writer adds either proper frames or raw bytes, so damage can be put at a
// chosen place. A file is an 8-byte header followed by frames, each a 16-byte head and its body.
// The reader answers each Next with a frame, a malformed stretch or the end; the player hands out
// the frames that are due and reports the rest through a callback. Those reports gather in one
// global list, which a test clears before it plays with that callback.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Copies each body during the call, so the later comparison does not depend on how long the
// player's buffer lives.
class RecordingReceiver final : public IDataReceiver {
 public:
  int32_t OnReceived(const void* buffer, uint32_t length) override {
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    bodies.emplace_back(bytes, bytes + length);
    return 1;
  }
  std::vector<std::vector<uint8_t>> bodies;
};

struct Report {
  // Held as a string, so comparisons are by text and not by pointer.
  std::string what;
  uint32_t offset;
};
// Global because the callback gets no context argument through which it could reach a test's own
// list.
std::vector<Report> g_Reports;
void Record(const char* what, uint32_t offset, uint32_t, uint32_t) {
  g_Reports.push_back({what, offset});
}

TEST(SessionReader, ReadsFramesBackAsWritten) {
  CSessionWriter writer;
  writer.Frame(5, 1, 250, Bytes("first"));
  // An empty body is a proper frame: its length reads back as 0.
  writer.Frame(7, 11, 0, {});
  // Values with the top bit set show that class, kind and delay are read as unsigned.
  writer.Frame(0xFFFF, 0x8000, 0xFFFFFFFF, Bytes("x"));
  CSessionReader reader(writer.Bytes().data(), writer.Bytes().size());
  ASSERT_TRUE(reader.Valid());
  SessionFrame frame{};
  ASSERT_EQ(reader.Next(&frame, nullptr), CSessionReader::Step::kFrame);
  EXPECT_EQ(frame.messageClass, 5);
  EXPECT_EQ(frame.messageKind, 1);
  EXPECT_EQ(frame.delayMs, 250u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame.body), frame.length), "first");
  ASSERT_EQ(reader.Next(&frame, nullptr), CSessionReader::Step::kFrame);
  EXPECT_EQ(frame.messageClass, 7);
  EXPECT_EQ(frame.messageKind, 11);
  EXPECT_EQ(frame.length, 0u);
  ASSERT_EQ(reader.Next(&frame, nullptr), CSessionReader::Step::kFrame);
  EXPECT_EQ(frame.messageClass, 0xFFFF);
  EXPECT_EQ(frame.messageKind, 0x8000);
  EXPECT_EQ(frame.delayMs, 0xFFFFFFFFu);
  EXPECT_EQ(reader.Next(&frame, nullptr), CSessionReader::Step::kEnd);
  EXPECT_EQ(reader.MalformedCount(), 0u);
}

TEST(SessionReader, RefusesFilesThatAreNotSessionsOfThisVersion) {
  // An empty file, one that stops after the four letters, one with a wrong letter, and a full
  // header holding version 2.
  const std::vector<std::vector<uint8_t>> files = {
      {}, Bytes("ZOSN"), Bytes("ZOSX\x01\x00\x00\x00"),
      {'Z', 'O', 'S', 'N', 2, 0, 0, 0}};
  for (const std::vector<uint8_t>& file : files) {
    CSessionReader reader(file.data(), file.size());
    EXPECT_FALSE(reader.Valid()) << file.size();
    SessionFrame frame{};
    // A refused file acts like one without frames, so a loop over Next simply ends.
    EXPECT_EQ(reader.Next(&frame, nullptr), CSessionReader::Step::kEnd);
  }
}

TEST(SessionReader, DamagedFramesAreCountedAndTheNextGoodFrameIsFound) {
  struct Case {
    const char* name;
    std::vector<uint8_t> damage;
    const char* reason;
  };
  // A frame head is the marker 0x46 0x53, class at 2, kind at 4, reserved at 6, delay at 8 and
  // length at 12, low byte first. Here the reserved field is 1.
  std::vector<uint8_t> reservedSet = {0x46, 0x53, 5, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The length bytes 0, 0, 2, 0 make 0x20000 = 131072. So few bytes follow that the body would
  // also run past the end; the reason expected below shows that the length limit is checked first.
  std::vector<uint8_t> tooLong = {0x46, 0x53, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0};
  const Case cases[] = {
      {"garbage", Bytes("garbage!"), "no frame marker"},
      {"reserved", reservedSet, "reserved field not 0"},
      {"too long", tooLong, "body too long"},
  };
  for (const Case& c : cases) {
    CSessionWriter writer;
    writer.Raw(c.damage);
    writer.Frame(5, 2, 0, Bytes("good"));
    CSessionReader reader(writer.Bytes().data(), writer.Bytes().size());
    SessionFrame frame{};
    const char* reason = nullptr;
    // One call reports the whole damaged stretch, and the search for the next marker leaves the
    // reader at the good frame.
    ASSERT_EQ(reader.Next(&frame, &reason), CSessionReader::Step::kMalformed) << c.name;
    EXPECT_STREQ(reason, c.reason);
    ASSERT_EQ(reader.Next(&frame, &reason), CSessionReader::Step::kFrame) << c.name;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame.body), frame.length), "good");
    EXPECT_EQ(reader.Next(&frame, &reason), CSessionReader::Step::kEnd) << c.name;
    EXPECT_EQ(reader.MalformedCount(), 1u) << c.name;
  }
}

// Damage with no marker after it ends the file as one malformed frame: the bytes the search
// passed over are not a second, truncated frame.
TEST(SessionReader, DamageRunningToTheEndOfTheFileIsCountedOnce) {
  struct Case {
    const char* name;
    std::vector<uint8_t> damage;
    const char* reason;
  };
  // The bytes after each damaged head are fewer than another head needs. Reading on from them
  // would give a second malformed frame, "truncated frame header".
  const Case cases[] = {
      {"garbage", Bytes("garbage, and more garbage"), "no frame marker"},
      {"reserved", {0x46, 0x53, 5, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'},
       "reserved field not 0"},
      {"too long", {0x46, 0x53, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 'd', 'e'},
       "body too long"},
  };
  for (const Case& c : cases) {
    CSessionWriter writer;
    writer.Frame(5, 2, 0, Bytes("good"));
    writer.Raw(c.damage);
    CSessionReader reader(writer.Bytes().data(), writer.Bytes().size());
    SessionFrame frame{};
    const char* reason = nullptr;
    ASSERT_EQ(reader.Next(&frame, &reason), CSessionReader::Step::kFrame) << c.name;
    ASSERT_EQ(reader.Next(&frame, &reason), CSessionReader::Step::kMalformed) << c.name;
    EXPECT_STREQ(reason, c.reason) << c.name;
    EXPECT_EQ(reader.Next(&frame, &reason), CSessionReader::Step::kEnd) << c.name;
    EXPECT_EQ(reader.MalformedCount(), 1u) << c.name;
  }
}

TEST(SessionReader, ABodyRunningPastTheEndEndsTheFileAndIsNeverHandedOut) {
  CSessionWriter good;
  good.Frame(5, 5, 0, Bytes("0123456789"));
  // The frame has 16 + 10 = 26 bytes. A cut of 0 would be a clean end and 26 the whole frame, so
  // the loop covers every broken length between them.
  for (size_t cut = 1; cut < 16 + 10; ++cut) {
    // The file holds the header and cut bytes of the frame, in a block of exactly that size.
    std::vector<uint8_t> file(good.Bytes().begin(), good.Bytes().end() - (26 - cut));
    CSessionReader reader(file.data(), file.size());
    SessionFrame frame{};
    const char* reason = nullptr;
    ASSERT_EQ(reader.Next(&frame, &reason), CSessionReader::Step::kMalformed) << cut;
    // With 15 bytes the head itself is incomplete; with 16 it is whole and promises 10 body bytes
    // of which none are there.
    EXPECT_STREQ(reason, cut < 16 ? "truncated frame header" : "body runs past the end");
    EXPECT_EQ(reader.Next(&frame, &reason), CSessionReader::Step::kEnd);
  }
}

// Each delay counts on from the frame before it, while Play takes the time on a running clock. The
// frames fall due at 100, 150, 150 and 350, and Play returns how many reached a receiver.
TEST(SessionPlayer, DeliversByClassAndKindOnceEachDelayHasPassed) {
  CSessionWriter writer;
  writer.Frame(5, 1, 100, Bytes("a"));
  writer.Frame(5, 5, 50, Bytes("b"));
  writer.Frame(9, 9, 0, Bytes("nobody"));
  writer.Frame(5, 1, 200, Bytes("c"));
  g_Reports.clear();
  CSessionPlayer player(writer.Bytes(), &Record);
  RecordingReceiver context, action;
  player.Register(&context, 5, 1);
  player.Register(&action, 5, 5);
  EXPECT_EQ(player.Play(99), 0u);
  EXPECT_EQ(player.Play(100), 1u);
  EXPECT_EQ(player.Play(149), 0u);
  EXPECT_EQ(player.Play(150), 1u);  // the frame after it with no receiver goes too
  EXPECT_EQ(player.Undelivered(), 1u);
  // A frame without a receiver is passed over and does not hold up the file; only "c" is still
  // waiting.
  EXPECT_FALSE(player.Finished());
  EXPECT_EQ(player.Play(350), 1u);
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(context.bodies, (std::vector<std::vector<uint8_t>>{Bytes("a"), Bytes("c")}));
  EXPECT_EQ(action.bodies, std::vector<std::vector<uint8_t>>{Bytes("b")});
  ASSERT_EQ(g_Reports.size(), 1u);
  EXPECT_EQ(g_Reports[0].what, "no receiver");
  // 8 + 17 * 2 = 42: the file header and two frames with one-byte bodies come before it.
  EXPECT_EQ(g_Reports[0].offset, 8u + (16 + 1) * 2);  // the third frame's start
  // The frame nobody took counts as undelivered and not as dispatched.
  EXPECT_EQ(player.Dispatched(), 3u);
}

TEST(SessionPlayer, MalformedFramesAreReportedAndNeverDispatched) {
  CSessionWriter writer;
  writer.Frame(5, 5, 0, Bytes("one"));
  writer.Raw(Bytes("\x46\x53\x05\x00\x05\x00\x07\x00"));  // reserved field set
  writer.Frame(5, 5, 0, Bytes("two"));
  // The head promises 50 body bytes and only one follows.
  writer.Raw({0x46, 0x53, 5, 0, 5, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 'x'});  // cut short
  g_Reports.clear();
  CSessionPlayer player(writer.Bytes(), &Record);
  RecordingReceiver action;
  player.Register(&action, 5, 5);
  // With every delay 0, a single call goes through the whole file, damage included.
  player.Play(0);
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(action.bodies, (std::vector<std::vector<uint8_t>>{Bytes("one"), Bytes("two")}));
  EXPECT_EQ(player.Malformed(), 2u);
  ASSERT_EQ(g_Reports.size(), 2u);
  EXPECT_EQ(g_Reports[0].what, "reserved field not 0");
  // 8 + 16 + 3 = 27, directly after the frame with "one": a report gives the place where the
  // damage starts.
  EXPECT_EQ(g_Reports[0].offset, 8u + 16 + 3);
  EXPECT_EQ(g_Reports[1].what, "body runs past the end");
}

// A pair of class and kind has one receiver at a time, so the frame goes to the second and is not
// delivered twice.
TEST(SessionPlayer, ALaterRegistrationReplacesTheEarlierOne) {
  CSessionWriter writer;
  writer.Frame(5, 4, 0, Bytes("map"));
  // The report callback may be null.
  CSessionPlayer player(writer.Bytes(), nullptr);
  RecordingReceiver first, second;
  player.Register(&first, 5, 4);
  player.Register(&second, 5, 4);
  player.Play(0);
  EXPECT_TRUE(first.bodies.empty());
  EXPECT_EQ(second.bodies.size(), 1u);
}

}  // namespace
