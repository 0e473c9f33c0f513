// The crash report handler: the files it names, the context lines and the reporter's command
// line, against a recording dump writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "diag/CrashReportHandler.h"
#include "entry/RegistryCrashContext.h"
#include "sdk/IGameApp.h"
#include "sdk/IPlayer.h"
#include "tests/support/GameFolder.h"
#include "world/recorder/FlightRing.h"

namespace {

class RecordingWriter final : public IDumpWriter {
 public:
  int GetVersion() override { return 1; }
  void SetLogFileName(const char* file) override { calls.push_back(std::string("log:") + file); }
  void SetDumpFileName(const char* file) override { calls.push_back(std::string("dump:") + file); }
  uint32_t QueryValue(void*) override { return value; }
  const char* QueryText(void*) override { return text.c_str(); }
  void AddText(const char* line) override { calls.push_back(std::string("text:") + line); }
  void QueryRecord(void*, uint8_t record[8]) override {
    for (int i = 0; i < 8; ++i) record[i] = 0;
    record[4] = static_cast<uint8_t>(recordValue & 0xFF);
    record[5] = static_cast<uint8_t>(recordValue >> 8);
  }
  std::vector<std::string> calls;
  std::string text = "GAME.EXE";
  uint32_t value = 0xC0000005;
  uint16_t recordValue = 12;
};

class TitledApp final : public IGameApp {
 public:
  int InitGame(void*, void*, void*, ILogbook*, int, int) override { return 1; }
  int Tick() override { return 1; }
  int OnMessage(const GameMessage*) override { return 0; }
  int OnCommand(int command, uintptr_t data, uintptr_t) override {
    if (command == kCommandGetTitleText && data != 0)
      std::snprintf(reinterpret_cast<char*>(data), 256, "%s", title.c_str());
    return -1;
  }
  std::string title = "\xB9\xAB\xB2\xE2\xC7\xF8 \xB9\xAB\xB2\xE2\xCA\xC0\xBD\xE7";  // 公测区 公测世界
};

class NamedPlayer final : public IPlayer {
 public:
  IPositionReply* QueryPosition(int32_t, int32_t, POINT*) override { return nullptr; }
  const char* GetPlayerText() override { return text; }
  const char* text = "player-7";
};

// The registry as the handler sees it: each test sets what exists.
TitledApp* g_App = nullptr;
NamedPlayer* g_Player = nullptr;
CFlightRing* g_Flight = nullptr;
IGameApp* CurrentApp() { return g_App; }
IPlayer* CurrentPlayer() { return g_Player; }
bool CurrentFlight(CrashSession* out) { return FreezeFlightRing(g_Flight, out); }


void Append(CFlightRing& ring, uint16_t kind, uint32_t delayMs, const std::string& body) {
  ring.Append(5, kind, delayMs, body.data(), static_cast<uint32_t>(body.size()));
}

class CrashReportHandlerTest : public testing::Test {
 protected:
  void SetUp() override {
    g_App = nullptr;
    g_Player = nullptr;
    g_Flight = nullptr;
    DeleteFileA(kCrashSessionFile);
  }
  CCrashReportHandler handler{{CurrentApp, CurrentPlayer, CurrentFlight}};
};

TEST_F(CrashReportHandlerTest, NamesTheCrashFilesAndIgnoresANullWriter) {
  handler.SetupFiles(nullptr);
  RecordingWriter writer;
  handler.SetupFiles(&writer);
  EXPECT_EQ(writer.calls, (std::vector<std::string>{"log:Errorlog.txt", "dump:Mishap.dmp"}));
}

TEST_F(CrashReportHandlerTest, AddsTitleAndPlayerOnlyWhenPresent) {
  RecordingWriter writer;
  handler.AddInfo(&writer, 0);
  EXPECT_TRUE(writer.calls.empty());
  NamedPlayer player;
  g_Player = &player;  // without the game application nothing is added, not even the player
  handler.AddInfo(&writer, 0);
  EXPECT_TRUE(writer.calls.empty());
  TitledApp app;
  g_App = &app;
  g_Player = nullptr;
  handler.AddInfo(&writer, 0);
  g_Player = &player;
  handler.AddInfo(&writer, 0);
  player.text = nullptr;
  handler.AddInfo(&writer, 0);
  EXPECT_EQ(writer.calls, (std::vector<std::string>{"text:" + app.title, "text:" + app.title,
                                                    "text:player-7", "text:" + app.title}));
}

TEST_F(CrashReportHandlerTest, WritesTheFlightRingAsSessionFileAndNamesItInTheLog) {
  CFlightRing ring(40);  // room for the newest two frames of these
  Append(ring, 1, 400, "first-dropped");
  Append(ring, 2, 1500, "ab");
  Append(ring, 11, 2350, "xyz");
  g_Flight = &ring;
  RecordingWriter writer;
  handler.AddInfo(&writer, 0);  // no game application: the session all the same
  EXPECT_EQ(writer.calls, std::vector<std::string>{"text:Session.zos: 2 messages, 2.3 s"});
  const std::string file = testsupport::ReadAll(kCrashSessionFile);
  const std::string expected = std::string("ZOSN\1\0\0\0", 8) +
                               std::string("FS\5\0\2\0\0\0\xDC\x05\0\0\2\0\0\0ab", 18) +
                               std::string("FS\5\0\x0B\0\0\0\x2E\x09\0\0\3\0\0\0xyz", 19);
  EXPECT_EQ(file, expected);
  Append(ring, 4, 10, "after");  // frozen: the file stays what the crash saw
  EXPECT_EQ(ring.View().messages, 2u);

  TitledApp app;
  g_App = &app;
  RecordingWriter second;
  handler.AddInfo(&second, 0);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"text:" + app.title,
                                                    "text:Session.zos: 2 messages, 2.3 s"}));
}

TEST_F(CrashReportHandlerTest, NoSessionFileWhenTheFlightRingIsOffOrAbsent) {
  TitledApp app;
  g_App = &app;
  RecordingWriter writer;
  handler.AddInfo(&writer, 0);
  CFlightRing off(0);
  g_Flight = &off;
  handler.AddInfo(&writer, 0);
  EXPECT_EQ(writer.calls, (std::vector<std::string>{"text:" + app.title, "text:" + app.title}));
  EXPECT_EQ(GetFileAttributesA(kCrashSessionFile), INVALID_FILE_ATTRIBUTES);
}

TEST_F(CrashReportHandlerTest, CommandLineNamesTheProgramAndTheDetails) {
  TitledApp app;
  g_App = &app;
  RecordingWriter writer;
  char line[260];
  handler.BuildCommandLine("C:\\Games\\Client\\Game.exe", &writer, nullptr, line, sizeof line);
  EXPECT_EQ(std::string(line),
            "Mishap.dll  \"Game.exe\" \"game.exe 0012 c0000005 " + app.title + "\"");
  handler.BuildCommandLine("NoBackslash.exe", &writer, nullptr, line, sizeof line);
  EXPECT_EQ(std::string(line).substr(0, 24), "Mishap.dll  \"Game.exe\" \"");

  NamedPlayer player;
  g_Player = &player;
  handler.BuildCommandLine("D:\\Play\\ZunoOrviaGame.exe", &writer, nullptr, line, sizeof line);
  EXPECT_EQ(std::string(line), "Mishap.dll  \"ZunoOrviaGame.exe\" \"game.exe 0012 c0000005 " +
                                   app.title + " player-7\"");
  g_App = nullptr;
  writer.text = "Tablekeep.DLL";
  writer.value = 0x80000003;
  writer.recordValue = 345;
  handler.BuildCommandLine("D:\\Play\\ZunoOrviaGame.exe", &writer, nullptr, line, sizeof line);
  EXPECT_EQ(std::string(line),
            "Mishap.dll  \"ZunoOrviaGame.exe\" \"tablekeep.dll 0345 80000003 player-7\"");
  // Only letters are lowered: a code page 936 character whose second byte is 0x41-0x5A
  // ("\xEB\x48") stays the character it is.
  writer.text = "\xEB\x48\xB2\xE2X.DLL";
  handler.BuildCommandLine("D:\\Play\\ZunoOrviaGame.exe", &writer, nullptr, line, sizeof line);
  EXPECT_EQ(std::string(line),
            "Mishap.dll  \"ZunoOrviaGame.exe\" \"\xEB\x48\xB2\xE2x.dll 0345 80000003 player-7\"");
}

TEST_F(CrashReportHandlerTest, DetailsAreCutAt255Characters) {
  TitledApp app;
  app.title = std::string(300, 't');
  g_App = &app;
  NamedPlayer player;
  g_Player = &player;
  RecordingWriter writer;
  char line[kCrashCommandLineBytes];
  const std::string program = std::string(200, 'g') + ".exe";  // a long name still fits
  handler.BuildCommandLine(("C:\\x\\" + program).c_str(), &writer, nullptr, line, sizeof line);
  const std::string text = line;
  EXPECT_EQ(text.substr(0, 13 + program.size() + 3), "Mishap.dll  \"" + program + "\" \"");
  ASSERT_EQ(text.back(), '"');
  const size_t open = text.find("\" \"") + 3;
  const std::string details = text.substr(open, text.size() - open - 1);
  EXPECT_EQ(details.size(), 255u);
  EXPECT_EQ(details.substr(0, 23), "game.exe 0012 c0000005 ");
}

TEST_F(CrashReportHandlerTest, DetailsCutKeepsWholeCp936Characters) {
  // A lead byte left alone before the closing quote would take the quote as its second byte
  // in a reader that walks the command line by characters.
  TitledApp app;
  app.title = "x";
  for (int i = 0; i < 127; ++i) app.title += "\xD6\xD0";  // 255 bytes
  g_App = &app;
  RecordingWriter writer;
  char line[kCrashCommandLineBytes];
  handler.BuildCommandLine("C:\\x\\Game.exe", &writer, nullptr, line, sizeof line);
  const std::string text = line;
  const size_t open = text.find("\" \"") + 3;
  ASSERT_EQ(text.back(), '"');
  const std::string details = text.substr(open, text.size() - open - 1);
  // 23 bytes of module, numbers and blank, then 231 bytes of the title: its "x" and 115 whole
  // characters; the half of the 116th stays out.
  EXPECT_EQ(details, "game.exe 0012 c0000005 " + app.title.substr(0, 231));
}

TEST_F(CrashReportHandlerTest, DoubleQuotesInTheDetailsCannotEndTheirArgument) {
  // The title comes from config.ini and the player's text from the server: a double quote in
  // them would close the details early and hand the reporter arguments of their own.
  TitledApp app;
  app.title = "north \" \"--upload=c:\\x";
  g_App = &app;
  NamedPlayer player;
  player.text = "a\"b";
  g_Player = &player;
  RecordingWriter writer;
  writer.text = "WRECK\".DLL";
  char line[kCrashCommandLineBytes];
  handler.BuildCommandLine("C:\\x\\Game.exe", &writer, nullptr, line, sizeof line);
  EXPECT_EQ(std::string(line),
            "Mishap.dll  \"Game.exe\" \"wreck'.dll 0012 c0000005 north ' '--upload=c:\\x a'b\"");
}

}  // namespace
