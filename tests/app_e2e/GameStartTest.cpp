// The game's own start as a player meets it: every start-up line in order, the frame loop
// running, and each way the start can fail (its boxes, the exit code -3, nothing left running).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"
#include "tests/support/DialogIcon.h"

using e2e::AccessCodeArgs;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

namespace {

const char kInitFailed[] = "\xB3\xF5\xCA\xBC\xBB\xAF\xD3\xCE\xCF\xB7\xCF\xB5\xCD\xB3\xCA\xA7\xB0\xDC";  // 初始化游戏系统失败
const char kInitFailedCaption[] = "\xB3\xF6\xB4\xED";  // 出错
const DWORD kInitGameFailed = static_cast<DWORD>(-3);

// The lines of the game's own start, in order (the registry's lines stand between
// "m_cd.Create(pTrace)" and the first module of the game's own start).
const std::vector<std::string> kStartLines = {
    "InitGameStart",
    "m_cd.Create(pTrace)",
    "Start m_TimerAxisHelper.Create",
    "Finish m_TimerAxisHelper.Create",
    "Start load all script",
    "Finish load all script",
    "Start keyword filter Create",
    "Finish keyword filter Create",
    "Start game module Create",
    "Finish game module Create",
    "Start game world Create",
    "Finish game world Create",
    "Start chat module Create",
    "Finish chat module Create",
    "Start firend system Create",
    "Finish firend system Create",
    "Start team module Create",
    "Finish team module Create",
    "Start Interact Client Create",
    "Finish Interact Client Create",
    "Start Container Client Create",
    "Finish Container Client Create",
    "Start npc client system Create",
    "Finish npc client system Create",
    "Start clan client Create",
    "Start clan client Create",
    "Start zunoaccount client Create",
    "finish zunoaccount client Create",
};

// The first line of lines that does not appear in text after the one before it; empty when all
// appear in order.
std::string FirstOutOfOrder(const std::string& text, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = text.find(line, at);
    if (found == std::string::npos) return line;
    at = found + line.size();
  }
  return "";
}

bool WaitForTrace(const GameFolder& folder, const std::string& line, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    if (folder.Read("Log\\trace.txt").find(line) != std::string::npos) return true;
    Sleep(100);
  }
  return false;
}

TEST(GameStart, RunsEveryStepInOrderThenTheFrameLoopUntilClosed) {
  GameFolder folder(DistFolder(), true);
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_NE(run.MainWindow(), nullptr);
  ASSERT_TRUE(WaitForTrace(folder, "finish zunoaccount client Create", 30000));
  Sleep(1500);  // frames are drawn; no box has appeared
  EXPECT_EQ(run.Box(100).window, nullptr);
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);

  const std::string trace = folder.Read("Log\\trace.txt");
  EXPECT_EQ(FirstOutOfOrder(trace, kStartLines), "");
  // The start steps are written once each: the registry is created once.
  EXPECT_EQ(trace.find("InitGameStart"), trace.rfind("InitGameStart"));
  EXPECT_EQ(trace.find("Error : "), std::string::npos) << trace;
}

// A box as the player sees it: its caption and text, whether the main window owns it and
// whether it shows an icon.
struct ExpectedBox {
  std::string caption;
  std::string text;
  bool ownedByMainWindow;
  bool icon;
};

struct FailureCase {
  const char* name;
  const char* removeFile;
  std::vector<ExpectedBox> boxes;  // in order
  const char* traceLine;           // written before the end, or null
  const char* absentLine;          // the start of the next step, never reached; or null
};

class StartFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StartFailure, ShowsItsBoxesAndEndsWithMinusThree) {
  const FailureCase& c = GetParam();
  GameFolder folder(DistFolder(), true);
  ASSERT_TRUE(folder.Remove(c.removeFile));
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  for (const ExpectedBox& expected : c.boxes) {
    const testsupport::MessageBoxView box = run.Box(30000);
    ASSERT_NE(box.window, nullptr) << "no box \"" << expected.text << "\"";
    EXPECT_EQ(box.caption, expected.caption);
    EXPECT_EQ(box.text, expected.text);
    HWND owner = GetWindow(box.window, GW_OWNER);
    if (expected.ownedByMainWindow) {
      EXPECT_NE(owner, nullptr) << expected.text;
      EXPECT_EQ(owner, run.MainWindow(1000)) << expected.text;
    } else {
      EXPECT_EQ(owner, nullptr) << expected.text;
    }
    EXPECT_EQ(testsupport::HasIcon(box.window), expected.icon) << expected.text;
    testsupport::PressButton(box.window);
    Sleep(200);
  }
  ASSERT_TRUE(run.Process().WaitForExit(20000)) << "the game is still running";
  EXPECT_EQ(run.Process().ExitCode(), kInitGameFailed);
  const std::string trace = folder.Read("Log\\trace.txt");
  if (c.traceLine != nullptr) {
    EXPECT_NE(trace.find(c.traceLine), std::string::npos) << c.traceLine;
  }
  if (c.absentLine != nullptr) {
    EXPECT_EQ(trace.find(c.absentLine), std::string::npos) << c.absentLine << "\n" << trace;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Game, StartFailure,
    testing::Values(
        FailureCase{"RegistryFails",
                    "Wordguard.dll",
                    {{"", "Create keyword filter Failed!", false, false},
                     {"Warning", "g.Create() failed", true, true},
                     {kInitFailedCaption, kInitFailed, true, false}},
                    "Error : CGameApp::InitGame() : g.Create() failed",
                    "Start game module Create"},
        FailureCase{"InputModuleFails",
                    "Steer.dll",
                    {{"Warning", "Input Event Create Failed!", true, true},
                     {kInitFailedCaption, kInitFailed, true, false}},
                    "Error : CGameApp::InitGame() : Input Event Create Failed!",
                    "Start game module Create"},
        FailureCase{"TeamModuleFails",
                    "Party.dll",
                    {{"", "Create team module Failed!", false, false},
                     {kInitFailedCaption, kInitFailed, true, false}},
                    "Start team module Create",
                    "Start Interact Client Create"},
        FailureCase{"ClanModuleFails",
                    "Guild.dll",
                    {{"", "Start clan client Failed!", false, false},
                     {kInitFailedCaption, kInitFailed, true, false}},
                    "Finish npc client system Create",
                    "Start zunoaccount client Create"},
        FailureCase{"AccountModuleFails",
                    "Ledger.dll",
                    {{"", "Start zunoaccount client Failed!", false, false},
                     {kInitFailedCaption, kInitFailed, true, false}},
                    "Start zunoaccount client Create",
                    "finish zunoaccount client Create"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(GameStart, MissingFlagsBitmapIsTracedAndTheStartGoesOn) {
  GameFolder folder(DistFolder(), true);
  ASSERT_TRUE(folder.Remove("Data\\res\\flags.bmp"));
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_TRUE(WaitForTrace(folder, "finish zunoaccount client Create", 30000));
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  const std::string trace = folder.Read("Log\\trace.txt");
  EXPECT_NE(trace.find("Error : CGlobal::OnEvent() : can not open file : "), std::string::npos);
  EXPECT_NE(trace.find("Data\\res\\flags.bmp"), std::string::npos);
}

}  // namespace
