// gamectl against the real game: close ends it and says so, or says plainly why it could not;
// every input it cannot take is refused.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "tests/e2e/GameRun.h"

namespace {

using testsupport::DistFolder;
using testsupport::GameFolder;

struct ToolResult {
  DWORD exitCode = 0xFFFFFFFF;
  std::string out;
  std::string err;
};

HANDLE InheritableFile(const std::string& path) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The tool writes text mode output (CR LF line ends).
std::string WithoutCr(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// Runs gamectl with arguments; its output lands in files of folder, read back when it ended.
ToolResult RunGamectl(const GameFolder& folder, const std::string& arguments) {
  ToolResult result;
  HANDLE out = InheritableFile(folder.File("gamectl_out.txt"));
  HANDLE err = InheritableFile(folder.File("gamectl_err.txt"));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  std::string commandLine = std::string("\"") + GAMECTL_PATH + "\" " + arguments;
  if (CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &process)) {
    WaitForSingleObject(process.hProcess, 60000);
    GetExitCodeProcess(process.hProcess, &result.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(out);
  CloseHandle(err);
  result.out = WithoutCr(folder.Read("gamectl_out.txt"));
  result.err = WithoutCr(folder.Read("gamectl_err.txt"));
  return result;
}

std::string Closed(DWORD processId) {
  return "gamectl: copy " + std::to_string(processId) + " closed\n";
}

class GameCtl : public testing::Test {
 protected:
  GameFolder m_Folder{DistFolder(), true};
};

TEST_F(GameCtl, CloseEndsARunningGameAndSaysSo) {
  e2e::GameRun run(m_Folder);
  ASSERT_TRUE(run.Start(e2e::AccessCodeArgs()));
  ASSERT_NE(run.MainWindow(), nullptr);
  const ToolResult result = RunGamectl(m_Folder, "close");
  EXPECT_EQ(result.exitCode, 0u) << result.out << result.err;
  EXPECT_EQ(result.out, Closed(run.Process().ProcessId()));
  ASSERT_TRUE(run.Process().WaitForExit(5000)) << "gamectl returned before the game ended";
  EXPECT_EQ(run.Process().ExitCode(), 0u);
}

// Asked while the game is still starting, close waits for its main window and ends it then.
TEST_F(GameCtl, CloseRightAfterTheStartWaitsForTheWindow) {
  e2e::GameRun run(m_Folder);
  ASSERT_TRUE(run.Start(e2e::AccessCodeArgs()));
  const ToolResult result = RunGamectl(m_Folder, "close --timeout 30");
  EXPECT_EQ(result.exitCode, 0u) << result.out << result.err;
  EXPECT_EQ(result.out, Closed(run.Process().ProcessId()));
  EXPECT_TRUE(run.Process().WaitForExit(5000));
}

// The player's close confirmation is open: close does not answer it for the player, and says
// that the game still runs and why.
TEST_F(GameCtl, CloseSaysPlainlyWhenTheGameStillRuns) {
  e2e::GameRun run(m_Folder);
  ASSERT_TRUE(run.Start(e2e::AccessCodeArgs()));
  HWND window = run.MainWindow();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  const testsupport::MessageBoxView box = run.Box(10000);
  ASSERT_NE(box.window, nullptr);

  const ToolResult result = RunGamectl(m_Folder, "close --timeout 2");
  EXPECT_EQ(result.exitCode, 1u) << result.out << result.err;
  EXPECT_EQ(result.out, "gamectl: copy " + std::to_string(run.Process().ProcessId()) +
                            " still runs after 2 s: it shows a message box \"提示\": "
                            "确认要结束游戏吗?\n");
  EXPECT_FALSE(run.Process().Exited());

  testsupport::PressButton(box.window, IDNO);
  ASSERT_TRUE(run.CloseAndWait());
}

// Inputs gamectl cannot take: each refused with its message and a non-zero exit code.
TEST_F(GameCtl, RefusesWhatItCannotDo) {
  struct Case {
    const char* arguments;
    DWORD exitCode;
    const char* out;
    const char* errStart;
  };
  const Case cases[] = {
      {"close", 1, "", "gamectl: no running copy of ZunoOrviaGame.exe\n"},
      {"stats", 1, "", "gamectl: no running copy of ZunoOrviaGame.exe\n"},
      {"", 2, "", "usage: gamectl close"},
      {"open", 2, "", "usage: gamectl close"},
      {"close now", 2, "", "usage: gamectl close"},
      {"close --timeout", 2, "", "usage: gamectl close"},
      {"close --timeout 0", 2, "", "usage: gamectl close"},
      {"close --timeout -4", 2, "", "usage: gamectl close"},
      {"close --timeout 7s", 2, "", "usage: gamectl close"},
      {"close --timeout 3601", 2, "", "usage: gamectl close"},
      {"stats --timeout 5", 2, "", "usage: gamectl close"},
  };
  for (const Case& c : cases) {
    const ToolResult result = RunGamectl(m_Folder, c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(result.out, c.out) << c.arguments;
    EXPECT_EQ(result.err.rfind(c.errStart, 0), 0u) << c.arguments << ": " << result.err;
  }
}

}  // namespace
