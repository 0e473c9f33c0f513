// A recording played back in the game (a test build of the program that writes the world's
// state when asked, tests/world/WorldStateProbe.cpp): the sample session with a few messages
// the receivers refuse after it, played with Record=1; the recorded file played again with
// Record=1. The world's end state, the receivers' trace lines and the messages recorded are the
// same in both runs. A start logged in through the platform keeps its credentials out of every
// recording.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/steer/SessionReader.h"
#include "modules/steer/SessionWriter.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/GameFolder.h"

namespace {

using e2e::AccessCodeArgs;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

const char kLoadTime[] = "载入地图耗时 ";
const char kLastLine[] = "Error : CMainActionDataReceiver::OnReceived() : buffer size error!";

bool WaitFor(const GameFolder& folder, const char* file, const std::string& text, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 250) {
    if (folder.Read(file).find(text) != std::string::npos) return true;
    Sleep(250);
  }
  return false;
}

// The receivers' and map loading's lines of a trace, without time stamps; the load time's
// milliseconds become N.
std::vector<std::string> ReceiverLines(const std::string& trace) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < trace.size()) {
    size_t end = trace.find('\n', at);
    if (end == std::string::npos) end = trace.size();
    std::string line = trace.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t stamp = line.find(' ', line.find(' ') + 1);
    if (stamp != std::string::npos) line = line.substr(stamp + 1);
    if (line.rfind(kLoadTime, 0) == 0)
      lines.push_back(std::string(kLoadTime) + "N");
    else if (line.find("DataReceiver::OnReceived()") != std::string::npos ||
             line.rfind("Load Map (MAP ID", 0) == 0)
      lines.push_back(line);
  }
  return lines;
}

struct Frame {
  uint16_t messageClass, messageKind;
  std::string body;
  bool operator==(const Frame& o) const {
    return messageClass == o.messageClass && messageKind == o.messageKind && body == o.body;
  }
};

std::vector<Frame> Frames(const std::string& file, bool* wellFormed) {
  CSessionReader reader(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  std::vector<Frame> frames;
  SessionFrame frame{};
  while (reader.Next(&frame, nullptr) == CSessionReader::Step::kFrame)
    frames.push_back({frame.messageClass, frame.messageKind,
                      std::string(reinterpret_cast<const char*>(frame.body), frame.length)});
  *wellFormed = reader.Valid() && reader.MalformedCount() == 0;
  return frames;
}

// The one Log\session_*.zos of a folder, or empty.
std::string RecordedSession(const GameFolder& folder) {
  WIN32_FIND_DATAA found{};
  HANDLE find = FindFirstFileA(folder.File("Log\\session_*.zos").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return "";
  const std::string name = found.cFileName;
  const bool more = FindNextFileA(find, &found);
  FindClose(find);
  return more ? "" : folder.Read("Log\\" + name);
}

struct Played {
  std::string state;        // world_state.txt
  std::vector<std::string> receiverLines;
  std::string recorded;     // Log\session_*.zos
  std::string flight;       // the flight ring when the state was taken
};

// A copy of the game folder with the probing program and config.ini playing session (a path in
// the folder) with Record=1.
void Prepare(const GameFolder& folder, const std::string& session) {
  ASSERT_TRUE(CopyFileA(ZO_PROBE_GAME, folder.File("ZunoOrviaGame.exe").c_str(), FALSE));
  std::string config = folder.Read("config.ini");
  const std::string sample = "File=Data\\session.zos";
  ASSERT_NE(config.find(sample), std::string::npos);
  config.replace(config.find(sample), sample.size(), "File=" + session);
  ASSERT_TRUE(folder.Write("config.ini", config + "\r\nRecord=1\r\n"));
}

// Runs the game until the trace holds done, then takes the world's state and closes it.
Played Play(const GameFolder& folder, const std::string& args, const std::string& done) {
  Played played;
  GameRun run(folder);
  EXPECT_TRUE(run.Start(args));
  HWND window = run.MainWindow(30000);
  EXPECT_NE(window, nullptr);
  if (window == nullptr) return played;
  EXPECT_TRUE(WaitFor(folder, "Log\\trace.txt", done, 90000)) << done;
  Sleep(1000);  // the last walks have ended
  PostMessageA(window, RegisterWindowMessageA("ZoWorldStateProbe"), 0, 0);
  EXPECT_TRUE(WaitFor(folder, "world_state.txt", "map ", 20000));
  EXPECT_TRUE(run.CloseAndWait());
  played.state = folder.Read("world_state.txt");
  played.receiverLines = ReceiverLines(folder.Read("Log\\trace.txt"));
  played.recorded = RecordedSession(folder);
  played.flight = folder.Read("flight_ring.zos");
  return played;
}

std::string U32(uint32_t v) {
  std::string b;
  for (int s = 0; s < 32; s += 8) b += static_cast<char>(v >> s);
  return b;
}

// Messages after the sample: each refused or ignored in its own way, a new notice, and the
// short main action whose line ends the run.
std::vector<Frame> Tail() {
  std::string notice = std::string(12, '\0') + "剩余时间 7 分钟";
  notice.resize(140, '\0');
  return {
      {5, 5, U32(0x63) + U32(0x4D) + std::string("\2\0", 2)},  // no such thing
      {5, 1, std::string(11, '\x11')},                         // too short
      {5, 4, U32(2) + U32(3) + U32(100) + U32(200)},           // change kind 2: nothing
      {5, 11, std::string(139, 'x')},                          // too short
      {5, 11, notice},
      {5, 5, std::string(9, '\x22')},                          // too short: the last line
  };
}

TEST(Replay, ARecordedSessionPlayedAgainGivesTheSameWorldAndTheSameReceiverLines) {
  GameFolder first(DistFolder(), true);
  const std::string sample = first.Read("Data\\session.zos");
  ASSERT_GT(sample.size(), 8u);
  CSessionWriter tail;
  for (const Frame& frame : Tail())
    tail.Frame(frame.messageClass, frame.messageKind, 400,
               std::vector<uint8_t>(frame.body.begin(), frame.body.end()));
  const std::string tailBytes(tail.Bytes().begin() + 8, tail.Bytes().end());
  ASSERT_TRUE(first.Write("Data\\roundtrip.zos", sample + tailBytes));
  Prepare(first, "Data\\roundtrip.zos");
  const Played recording = Play(first, AccessCodeArgs(), kLastLine);

  // Recorded: every message the receivers were given (the sample's without the login answer,
  // which no receiver takes), then the tail; well formed.
  bool wellFormed = false;
  const std::vector<Frame> sent = Frames(sample, &wellFormed);
  std::vector<Frame> given;
  for (const Frame& frame : sent)
    if (frame.messageClass == 5) given.push_back(frame);
  for (const Frame& frame : Tail()) given.push_back(frame);
  const std::vector<Frame> recorded = Frames(recording.recorded, &wellFormed);
  EXPECT_TRUE(wellFormed);
  EXPECT_EQ(recorded.size(), given.size());
  EXPECT_TRUE(recorded == given);
  EXPECT_TRUE(Frames(recording.flight, &wellFormed) == given);  // the ring holds it all
  EXPECT_TRUE(wellFormed);

  GameFolder second(DistFolder(), true);
  ASSERT_TRUE(second.Write("Data\\replay.zos", recording.recorded));
  Prepare(second, "Data\\replay.zos");
  const Played replay = Play(second, AccessCodeArgs(), kLastLine);

  EXPECT_EQ(replay.state, recording.state);
  EXPECT_EQ(replay.receiverLines, recording.receiverLines);
  EXPECT_TRUE(Frames(replay.recorded, &wellFormed) == given);
  EXPECT_TRUE(wellFormed);

  // What the two runs agree on: map 2 with the player and three others, the tail's notice,
  // both loads and the tail's refusals.
  EXPECT_EQ(recording.state.rfind("map 2\nnotice 剩余时间 7 分钟\n", 0), 0u) << recording.state;
  EXPECT_EQ(testsupport::CountOf(recording.state, "\nthing "), 4) << recording.state;
  EXPECT_NE(recording.state.find(" class 1 at "), std::string::npos) << recording.state;
  EXPECT_EQ(recording.receiverLines,
            (std::vector<std::string>{
                std::string(kLoadTime) + "N", std::string(kLoadTime) + "N",
                "Error : CMainActionDataReceiver::OnReceived() : ROOTTHING_SC_MAIN_ACTION, can "
                "not find uid = 000000630000004D, MSG=2",
                "Error : CPrivateContextDataReceiver::OnReceived() : buffer size error!",
                "Error : CCountFeeDataReceiver::OnReceived() : buffer size error!", kLastLine}));
  for (const std::string* file : {&recording.recorded, &recording.flight, &replay.recorded})
    EXPECT_EQ(file->find("bellwort7quinceyam"), std::string::npos);
}

TEST(Replay, ThePlatformLoginsCredentialsAppearInNoRecording) {
  GameFolder folder(DistFolder(), true);
  ASSERT_TRUE(folder.Write("Gatepass.ini",
                           "[Proxy]\r\nInitialize=1\r\nValue2=3917205468\r\nValue6=1700000123\r\n"
                           "Buffer3=03\r\nBuffer4=5A17C3E9B2D4F081\r\nBuffer7=6E657462617200\r\n"
                           "Buffer5=70726F7879\r\n"));
  Prepare(folder, "Data\\session.zos");
  const Played played = Play(folder, "-q 48213579", kLoadTime);
  bool wellFormed = false;
  EXPECT_GE(Frames(played.recorded, &wellFormed).size(), 2u);
  EXPECT_TRUE(wellFormed);
  EXPECT_GE(Frames(played.flight, &wellFormed).size(), 2u);
  const std::string secrets[] = {"3917205468", U32(3917205468u), "48213579", U32(48213579u),
                                 "\x5A\x17\xC3\xE9\xB2\xD4\xF0\x81", "1700000123",
                                 U32(1700000123u)};
  for (const std::string& secret : secrets) {
    EXPECT_EQ(played.recorded.find(secret), std::string::npos) << secret;
    EXPECT_EQ(played.flight.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
