// The crash report handler: the files it names, the context lines and the reporter's command
// line, against a recording dump writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diag/CrashReportHandler.h"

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

const char* PlayerName() { return "player-7"; }

TEST(CrashReportHandler, NamesTheCrashFilesAndIgnoresANullWriter) {
  CCrashReportHandler handler;
  handler.SetupFiles(nullptr);
  RecordingWriter writer;
  handler.SetupFiles(&writer);
  EXPECT_EQ(writer.calls, (std::vector<std::string>{"log:Errorlog.txt", "dump:Mishap.dmp"}));
}

TEST(CrashReportHandler, AddsTitleAndPlayerOnlyWhenPresent) {
  CCrashReportHandler handler;
  RecordingWriter writer;
  handler.AddInfo(&writer, 0);
  EXPECT_TRUE(writer.calls.empty());
  TitledApp app;
  handler.SetSources(&app, nullptr);
  handler.AddInfo(&writer, 0);
  handler.SetSources(&app, PlayerName);
  handler.AddInfo(&writer, 0);
  EXPECT_EQ(writer.calls, (std::vector<std::string>{"text:" + app.title, "text:" + app.title,
                                                    "text:player-7"}));
}

TEST(CrashReportHandler, CommandLineNamesTheProgramAndTheDetails) {
  CCrashReportHandler handler;
  TitledApp app;
  handler.SetSources(&app, nullptr);
  RecordingWriter writer;
  char line[260];
  handler.BuildCommandLine("C:\\Games\\Client\\Game.exe", &writer, nullptr, line, sizeof line);
  EXPECT_EQ(std::string(line),
            "Mishap.dll  \"Game.exe\" \"game.exe 0012 c0000005 " + app.title + "\"");
  handler.BuildCommandLine("NoBackslash.exe", &writer, nullptr, line, sizeof line);
  EXPECT_EQ(std::string(line).substr(0, 24), "Mishap.dll  \"Game.exe\" \"");
}

TEST(CrashReportHandler, DetailsAreCutAt255Characters) {
  CCrashReportHandler handler;
  TitledApp app;
  app.title = std::string(300, 't');
  handler.SetSources(&app, PlayerName);
  RecordingWriter writer;
  char line[1024];
  handler.BuildCommandLine("C:\\x\\Game.exe", &writer, nullptr, line, sizeof line);
  const std::string text = line;
  const size_t open = text.find("\" \"") + 3;
  const std::string details = text.substr(open, text.size() - open - 1);
  EXPECT_EQ(details.size(), 255u);
  EXPECT_EQ(details.substr(0, 23), "game.exe 0012 c0000005 ");
}

}  // namespace
