// The client world in the program: Create registers the receivers with the real input module
// and the listener with the real event server, and a session played by Steer builds the world
// through the real thing factory.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/Global.h"
#include "host/RegistryWorldServices.h"
#include "modules/steer/SessionWriter.h"
#include "sdk/IInputDriver.h"
#include "sdk/IThing.h"
#include "tools/dataload/RecordingLogbook.h"
#include "tests/world/WorldDoubles.h"
#include "tests/world/WorldFolder.h"
#include "modules/steer/SessionReader.h"
#include "world/ClientWorld.h"
#include "world/recorder/PublishedFlightRing.h"

namespace {

using worldtest::Body;
using worldtest::WorldFolder;

// Compares whole lines and ignores their order, for logs where other lines may stand in between.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Builds the body of a message that introduces a thing. The low half of the uid goes first, so
// Context(1, 7, ...) is the thing found later as 0x0000000700000001.
std::vector<uint8_t> Context(uint32_t low, uint32_t high, uint16_t classId, int32_t x, int32_t y,
                             int32_t mapId, const std::string& name) {
  Body body;
  body.Uid(low, high).U16(classId).U16(0).I32(x).I32(y).I32(2).I32(mapId).Text(name);
  return body.bytes;
}

TEST(ClientWorld, CreateRegistersTheFiveReceiversAndSubscribesTheListener) {
  WorldFolder folder("create");
  // Both modules are created before world.Create, which looks for them to register its receivers
  // and its listener.
  ASSERT_TRUE(g_SteerHelper.Create(&TheGlobal()));
  ASSERT_TRUE(g_HeraldHelper.Create(nullptr, nullptr, "Event.res"));
  CClientWorld world(RegistryWorldServices());
  EXPECT_EQ(world.Create(), 1);
  std::vector<std::string> lines;
  // Other lines of the module log are dropped, so the comparison below covers just the
  // registrations and the subscription, in the order they were made.
  for (const std::string& line : folder.ModuleLog())
    if (line.rfind("register", 0) == 0 || line.rfind("subscribe", 0) == 0) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "register Steer 5 5", "register Steer 5 1", "register Steer 5 2",
                       "register Steer 5 4", "register Steer 5 11",
                       "subscribe Herald 2 13 0 CClientWorld::Create"}));
  EXPECT_EQ(world.GetCurrentMapId(), 0);
  // The helpers are globals shared by the tests in this program, so each test closes what it
  // created.
  g_SteerHelper.Close();
  g_HeraldHelper.Close();
}

// Neither helper is created here: Create still returns 1, and the log shows that no receiver was
// registered.
TEST(ClientWorld, CreateWithoutInputModuleOrEventServerStillSucceeds) {
  WorldFolder folder("create-alone");
  CClientWorld world(RegistryWorldServices());
  EXPECT_EQ(world.Create(), 1);
  EXPECT_FALSE(Has(folder.ModuleLog(), "register Steer 5 5"));
}

TEST(ClientWorld, ASessionPlayedBySteerBuildsTheWorldThroughTheThingFactory) {
  WorldFolder folder("session");
  CSessionWriter session;
  session.Frame(5, 1, 0, Context(1, 7, 1, 1000, 800, 1, "Hero"));
  session.Frame(5, 2, 0, Context(2, 7, 2, 1200, 900, 1, "Wolf"));
  Body walk;
  walk.Uid(2, 7).U16(1).I32(1300).I32(950).I32(3).U32(0);
  session.Frame(5, 5, 0, walk.bytes);
  // These bytes form no frame. The reader has to pass over them and find the next frame, and they
  // count as the one malformed entry in the log line below.
  session.Raw({'n', 'o', 'i', 's', 'e'});
  // A uid no thing was introduced with, so the receiver reports it instead of moving anything.
  Body unknown;
  unknown.Uid(9, 9).U16(1);
  session.Frame(5, 5, 0, unknown.bytes);
  session.Frame(5, 5, 0, {1, 2, 3});  // short: refused by the receiver
  worldtest::WriteFile(folder.Path("test.zos"), session.Bytes());
  const std::string ini = "[Session]\r\nPlay=1\r\nFile=test.zos\r\n";
  worldtest::WriteFile(folder.Path("config.ini"), std::vector<uint8_t>(ini.begin(), ini.end()));

  CRecordingLogbook log;
  ASSERT_TRUE(TheGlobal().Trace()->Attach(&log));
  CClientWorld world(RegistryWorldServices());
  // Set before Beings is created and before anything is played, because things reach their
  // registry through this pointer.
  TheGlobal().SetClientWorld(&world);
  ASSERT_TRUE(g_BeingsHelper.Create(&TheGlobal()));
  ASSERT_TRUE(g_SteerHelper.Create(&TheGlobal()));
  // Comes after Steer is created, so that there is a module to register with, and before pumping,
  // so that the receivers are in place for the first frame.
  world.Create();
  // The frames have no delay and the whole session is played within this call, so the checks can
  // follow directly.
  TheGlobal().GetInputDriver()->SetPumping(1);

  ASSERT_EQ(world.Things().Count(), 2u);
  IThing* hero = world.Things().Find(0x0000000700000001ull);
  IThing* wolf = world.Things().Find(0x0000000700000002ull);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(wolf, nullptr);
  EXPECT_STREQ(hero->GetName(), "Hero");
  EXPECT_EQ(hero->GetClassId(), 1u);
  int32_t x = 0, y = 0;
  wolf->GetPosition(&x, &y);
  // The position comes from the walk message; the wolf was introduced at 1200, 900.
  EXPECT_EQ(x, 1300);
  EXPECT_EQ(y, 950);
  EXPECT_EQ(wolf->GetDirection(), 3);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{
                "Error : CMainActionDataReceiver::OnReceived() : ROOTTHING_SC_MAIN_ACTION, can "
                "not find uid = 0000000900000009, MSG=1",
                "Error : CMainActionDataReceiver::OnReceived() : buffer size error!"}));
  const std::vector<std::string> modules = folder.ModuleLog();
  // Five frames were dispatched, the two the receivers refused among them: dispatched counts
  // deliveries, not successes.
  EXPECT_TRUE(Has(modules, "session Steer finished dispatched=5 undelivered=0 malformed=1"));

  // A thing leaves the registry itself when it ends (Beings finds it through the program's
  // GetClientWorld export); the world clears the rest.
  wolf->Release();
  EXPECT_EQ(world.Things().Count(), 1u);
  EXPECT_EQ(world.Things().Find(0x0000000700000002ull), nullptr);
  world.ClearThings();
  EXPECT_EQ(world.Things().Count(), 0u);
  // The world is a local of this test, so the global pointer is cleared before it goes out of
  // scope.
  TheGlobal().SetClientWorld(nullptr);
  g_SteerHelper.Close();
  g_BeingsHelper.Close();
  // The log is a local too, while the trace belongs to the program; left attached, it would point
  // at a destroyed logbook in the next test.
  TheGlobal().Trace()->service = nullptr;
  TheGlobal().Trace()->attached = 0;
}

// The session file is there and well formed, so a count of 0 can be put down to Play=0.
TEST(ClientWorld, SessionPlayingIsTurnedOffInConfigIni) {
  WorldFolder folder("session-off");
  CSessionWriter session;
  session.Frame(5, 1, 0, Context(1, 0, 1, 10, 10, 1, "Hero"));
  worldtest::WriteFile(folder.Path("Data.zos"), session.Bytes());
  const std::string ini = "[Session]\r\nPlay=0\r\nFile=Data.zos\r\n";
  worldtest::WriteFile(folder.Path("config.ini"), std::vector<uint8_t>(ini.begin(), ini.end()));
  CClientWorld world(RegistryWorldServices());
  TheGlobal().SetClientWorld(&world);
  ASSERT_TRUE(g_BeingsHelper.Create(&TheGlobal()));
  ASSERT_TRUE(g_SteerHelper.Create(&TheGlobal()));
  world.Create();
  TheGlobal().GetInputDriver()->SetPumping(1);
  EXPECT_EQ(world.Things().Count(), 0u);
  TheGlobal().SetClientWorld(nullptr);
  g_SteerHelper.Close();
  g_BeingsHelper.Close();
}

struct Played {
  uint16_t messageClass, messageKind;
  std::vector<uint8_t> body;
  // Delays are left out of the comparison, since a recording has the waits of its own run and not
  // those of the session played.
  bool operator==(const Played& o) const {
    return messageClass == o.messageClass && messageKind == o.messageKind && body == o.body;
  }
};

// The frames of a session file, delays summed into *totalMs.
std::vector<Played> FramesOf(const std::string& file, uint32_t* totalMs) {
  // The reader works on the bytes of file in place, so the string must outlive it. Each body is
  // copied into frames below, because a frame holds just a pointer to it.
  CSessionReader reader(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  std::vector<Played> frames;
  SessionFrame frame{};
  *totalMs = 0;
  while (reader.Next(&frame, nullptr) == CSessionReader::Step::kFrame) {
    frames.push_back({frame.messageClass, frame.messageKind,
                      std::vector<uint8_t>(frame.body, frame.body + frame.length)});
    *totalMs += frame.delayMs;
  }
  // The loop stops at the first step that is not a frame, a broken one included; these two checks
  // tell a clean end from that. They are EXPECT because ASSERT does not compile in a function that
  // returns a value.
  EXPECT_TRUE(reader.Valid());
  EXPECT_EQ(reader.MalformedCount(), 0u);
  return frames;
}

// The names of the session_*.zos files in folder\Log.
std::vector<std::string> SessionFiles(const WorldFolder& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE find = FindFirstFileA(folder.Path("Log\\session_*.zos").c_str(), &found);
  // No match and no Log folder both end here, with an empty list.
  if (find == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already filled in the first match, so it is stored before the next is asked
  // for. The names come without their folder.
  do names.push_back(found.cFileName);
  while (FindNextFileA(find, &found));
  FindClose(find);
  return names;
}

class RecordingWorld : public ::testing::Test {
 protected:
  // Plays frames through Steer into a world made with config.ini text ini.
  void Play(const WorldFolder& folder, const CSessionWriter& session, const std::string& ini) {
    // The file is rec.zos in every test, so the ini text passed in has to name it. An ASSERT that
    // fails in Play ends Play but not the test that called it.
    worldtest::WriteFile(folder.Path("rec.zos"), session.Bytes());
    worldtest::WriteFile(folder.Path("config.ini"), std::vector<uint8_t>(ini.begin(), ini.end()));
    ASSERT_TRUE(TheGlobal().Trace()->Attach(&log));
    TheGlobal().SetClientWorld(&world);
    ASSERT_TRUE(g_BeingsHelper.Create(&TheGlobal()));
    ASSERT_TRUE(g_SteerHelper.Create(&TheGlobal()));
    world.Create();
    TheGlobal().GetInputDriver()->SetPumping(1);
  }
  // Runs even when a test stopped at an ASSERT. The things go first, while the world is still set
  // and Beings is still open, because ending a thing uses both.
  void TearDown() override {
    world.ClearThings();
    TheGlobal().SetClientWorld(nullptr);
    g_SteerHelper.Close();
    g_BeingsHelper.Close();
    TheGlobal().Trace()->service = nullptr;
    TheGlobal().Trace()->attached = 0;
  }
  // Declared before world, so it is destroyed after it.
  CRecordingLogbook log;
  CClientWorld world{RegistryWorldServices()};
};

TEST_F(RecordingWorld, RecordWritesEveryMessageTheReceiversWereGivenAndTheRingKeepsTheLast) {
  WorldFolder folder("record");
  folder.MakeFolder("Log");
  // The folder has a fixed name and may hold recordings of an earlier run, which would upset the
  // count of one file below.
  for (const std::string& name : SessionFiles(folder))
    DeleteFileA(folder.Path("Log\\" + name).c_str());  // a run before this one
  CSessionWriter session;
  const std::vector<uint8_t> hero = Context(5, 8, 1, 700, 600, 1, "Hero");
  const std::vector<uint8_t> wolf = Context(6, 8, 2, 720, 610, 1, "Wolf");
  Body walk;
  walk.Uid(6, 8).U16(1).I32(740).I32(630).I32(3).U32(0);
  // The recording is made at the world's receivers, so this frame is missing from it: five frames
  // are played and four are expected back.
  session.Frame(1, 1, 0, {9, 9, 9});  // no receiver takes it: not the world's
  session.Frame(5, 1, 0, hero);
  session.Frame(5, 2, 0, wolf);
  session.Frame(5, 5, 0, walk.bytes);
  session.Frame(5, 5, 0, {1, 2, 3});  // refused by the receiver, recorded all the same
  Play(folder, session, "[Session]\r\nFile=rec.zos\r\nRecord=1\r\nFlightKB=1\r\n");

  const std::vector<Played> delivered = {
      {5, 1, hero}, {5, 2, wolf}, {5, 5, walk.bytes}, {5, 5, {1, 2, 3}}};
  const std::vector<std::string> names = SessionFiles(folder);
  ASSERT_EQ(names.size(), 1u);
  uint32_t totalMs = 0;
  // The world still exists and its recorder has not been closed, so the frames must reach the file
  // as they arrive.
  EXPECT_EQ(FramesOf(worldtest::ReadText(folder.Path("Log\\" + names[0])), &totalMs), delivered);
  // The digits depend on the clock, so the length is compared: 8 + 10 + 4 = 22 characters. A
  // numbered name such as _2 would be longer.
  EXPECT_EQ(names[0].size(), std::string("session_MMDDhhmmss.zos").size()) << names[0];
  EXPECT_LT(totalMs, 5000u);
  EXPECT_EQ(world.Things().Count(), 2u);  // the world as without the recorder

  // The ring: 1 KB, published for the crash handler.
  CFlightRing& ring = world.Recorder().Flight();
  EXPECT_EQ(ring.Capacity(), 1024u);
  EXPECT_EQ(PublishedFlightRing(), &ring);
  // The ring gives its contents in two parts, because the kept bytes may run past its end and go
  // on at its start. Joined in order they form whole frames.
  const CFlightRing::Contents contents = ring.View();
  // The ring keeps frames without the file header; with it in front, the same reader can check
  // them.
  std::string flight(reinterpret_cast<const char*>(kRecordFileHeader), 8);
  for (int i = 0; i < 2; ++i)
    flight.append(reinterpret_cast<const char*>(contents.part[i]), contents.size[i]);
  EXPECT_EQ(FramesOf(flight, &totalMs), delivered);
  EXPECT_EQ(contents.messages, 4u);
}

// A FlightKB that keeps no ring: 0 turns it off; 4 GB and 1 KB is beyond the largest ring (in 32
// bits its bytes would wrap round to 1 KB). Either way the world goes on without one.
struct NoRingCase {
  const char* folder;
  // Goes into the ini as text. 4194305 KB is 4294968320 bytes, which is 1024 more than 32 bits can
  // count.
  const char* flightKB;
};

class RecordingWorldWithoutRing : public RecordingWorld,
                                  public ::testing::WithParamInterface<NoRingCase> {};

TEST_P(RecordingWorldWithoutRing, KeepsNoRingAndTheWorldGoesOn) {
  WorldFolder folder(GetParam().folder);
  CSessionWriter session;
  session.Frame(5, 2, 0, Context(11, 12, 3, 50, 60, 1, "Gate"));
  Play(folder, session,
       std::string("[Session]\r\nFile=rec.zos\r\nFlightKB=") + GetParam().flightKB + "\r\n");
  EXPECT_EQ(world.Things().Count(), 1u);
  EXPECT_EQ(world.Recorder().Flight().Capacity(), 0u);
  EXPECT_EQ(world.Recorder().Flight().View().messages, 0u);
  // The ini has no Record line, and without one nothing is recorded to a file.
  EXPECT_FALSE(world.Recorder().Recording());
  EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(FlightKB, RecordingWorldWithoutRing,
                         ::testing::Values(NoRingCase{"record-no-ring", "0"},
                                           NoRingCase{"record-huge-ring", "4194305"}));

TEST_F(RecordingWorld, WithoutALogFolderTheRecordingStopsWithOneLineAndTheWorldGoesOn) {
  WorldFolder folder("record-no-log");
  // Takes away a Log folder left from before; the call removes a folder only when it is empty.
  RemoveDirectoryA(folder.Path("Log").c_str());
  CSessionWriter session;
  session.Frame(5, 1, 0, Context(7, 9, 2, 10, 20, 1, "Boar"));
  session.Frame(5, 1, 0, Context(8, 9, 2, 30, 40, 1, "Deer"));
  Play(folder, session, "[Session]\r\nFile=rec.zos\r\nRecord=1\r\n");
  EXPECT_EQ(world.Things().Count(), 2u);
  // Two messages arrive but one line is logged: after the first failure the recording stops and
  // does not complain again.
  ASSERT_EQ(log.Lines().size(), 1u);
  // The time in the file name changes from run to run, so the line is checked by its beginning and
  // its end.
  EXPECT_EQ(log.Lines()[0].rfind("Session recording stopped: Log\\session_", 0), 0u)
      << log.Lines()[0];
  const std::string end = ".zos cannot be written";
  EXPECT_EQ(log.Lines()[0].substr(log.Lines()[0].size() - end.size()), end);
  EXPECT_EQ(world.Recorder().Flight().Capacity(), 4096u * 1024u);  // the default ring
  // The ring does not depend on the file: it has kept both messages although nothing could be
  // written.
  EXPECT_EQ(world.Recorder().Flight().View().messages, 2u);
}

// Runs started in the same second (copies of the game side by side, or a quick restart) each
// keep a file of their own: a later run takes the next number and leaves the others' bytes.
TEST(SessionLogFile, ARunOfTheSameSecondTakesTheNextNumberAndLeavesTheOthersFiles) {
  WorldFolder folder("session-numbers");
  folder.MakeFolder("Log");
  for (const std::string& name : SessionFiles(folder))
    DeleteFileA(folder.Path("Log\\" + name).c_str());
  // A fixed time makes the names predictable: 7 March, 09:04:58 gives 0307090458. The year does
  // not appear in the name.
  SYSTEMTIME start{};
  start.wYear = 2026, start.wMonth = 3, start.wDay = 7, start.wHour = 9, start.wMinute = 4;
  start.wSecond = 58;
  const std::string log = folder.Path("Log");
  // A head that agrees with its body: class 5, kind 1, wait 7, length 2.
  const uint8_t head[kRecordFrameHeadSize] = {'F', 'S', 5, 0, 1, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0};
  const uint8_t body[2] = {0xAB, 0xCD};
  {
    // The inner block ends this run and closes its file, but the file stays in the folder and its
    // name stays taken.
    CSessionLogFile ended;  // a run that has ended
    ASSERT_TRUE(ended.Open(log.c_str(), start));
    EXPECT_EQ(std::string(ended.Name()), log + "\\session_0307090458.zos");
    ASSERT_TRUE(ended.Write(head, body, sizeof body));
  }
  CSessionLogFile running;
  ASSERT_TRUE(running.Open(log.c_str(), start));
  EXPECT_EQ(std::string(running.Name()), log + "\\session_0307090458_2.zos");
  CSessionLogFile third;  // while the second still writes
  ASSERT_TRUE(third.Open(log.c_str(), start));
  EXPECT_EQ(std::string(third.Name()), log + "\\session_0307090458_3.zos");

  const std::string header(reinterpret_cast<const char*>(kRecordFileHeader), 8);
  EXPECT_EQ(worldtest::ReadText(log + "\\session_0307090458.zos"),
            header + std::string(reinterpret_cast<const char*>(head), sizeof head) + "\xAB\xCD");
  // Nothing was written through the second file, so it holds just the 8 header bytes, which Open
  // puts there itself.
  EXPECT_EQ(worldtest::ReadText(log + "\\session_0307090458_2.zos"), header);
  EXPECT_EQ(SessionFiles(folder).size(), 3u);
}

}  // namespace
