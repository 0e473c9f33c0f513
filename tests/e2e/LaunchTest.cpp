// The launch as a player meets it: refusal boxes, the four-copies limit, the main window, the
// trace log and the exit code, each from a private copy of the game folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"
#include "tests/support/GameFolder.h"

using e2e::AccessCodeArgs;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

namespace {

const char kStartFromLauncher[] =
    "\xC7\xEB\xD6\xB4\xD0\xD0\xD7\xC0\xC3\xE6\xBB\xF2\xBF\xAA\xCA\xBC\xB2\xCB\xB5\xA5\xB5\xC4"
    "ZunoOrvia\xD4\xCB\xD0\xD0\xD3\xCE\xCF\xB7!";  // 请执行桌面或开始菜单的ZunoOrvia运行游戏!
const char kLoginFailed[] =
    "Zuno\xB5\xC7\xC2\xBC\xD0\xC5\xCF\xA2\xBB\xF1\xC8\xA1\xCA\xA7\xB0\xDC!";  // Zuno登录信息获取失败!
const char kTooManyCopies[] =
    "\xB6\xD4\xB2\xBB\xC6\xF0\xA3\xAC\xB2\xBB\xC4\xDC\xBF\xAA\xCB\xC4\xB8\xF6\xD2\xD4\xC9\xCF"
    "\xB5\xC4\xCF\xE0\xCD\xAC\xBD\xF8\xB3\xCC!";  // 对不起，不能开四个以上的相同进程!

bool Contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// Starts the game from folder with args: it must answer with the refusal box text (pressed here)
// and exit with code 0, and write secret (when given) nowhere the debugger sees.
void ExpectRefusal(GameFolder& folder, const std::string& args, const char* text,
                   const char* secret = nullptr) {
  GameRun run(folder);
  ASSERT_TRUE(run.Start(args));
  const testsupport::MessageBoxView box = run.Box();
  ASSERT_NE(box.window, nullptr) << "no refusal for " << args;
  EXPECT_EQ(box.text, text);
  testsupport::PressButton(box.window);
  ASSERT_TRUE(run.Process().WaitForExit(20000));
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  if (secret != nullptr) EXPECT_FALSE(Contains(run.Process().DebugText(), secret));
}

// Starts the game from folder with args and closes it as the player would: it must start and
// exit with code 0, and write secret to neither its trace nor the debugger.
void ExpectStartKeeping(GameFolder& folder, const std::string& args, const char* secret) {
  GameRun run(folder);
  ASSERT_TRUE(run.Start(args));
  ASSERT_NE(run.MainWindow(), nullptr) << "no start for " << args;
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  EXPECT_FALSE(Contains(folder.Read("Log\\trace.txt"), secret));
  EXPECT_FALSE(Contains(run.Process().DebugText(), secret));
}

struct RefusalCase {
  const char* name;
  std::string args;
  const char* removeFile;      // a file taken out of the folder first, or null
  const char* gatepassIni;     // Gatepass.ini contents, or null for none
  const char* boxText;
  const char* debugLine;       // a debugger line that must have appeared, or null
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, ShowsItsBoxAndExitsWithZero) {
  const RefusalCase& c = GetParam();
  GameFolder folder(DistFolder(), true);
  if (c.removeFile != nullptr) {
    ASSERT_TRUE(folder.Remove(c.removeFile));
  }
  if (c.gatepassIni != nullptr) folder.Write("Gatepass.ini", c.gatepassIni);
  GameRun run(folder);
  ASSERT_TRUE(run.Start(c.args));
  const testsupport::MessageBoxView box = run.Box();
  ASSERT_NE(box.window, nullptr) << "no message box";
  EXPECT_EQ(box.caption, "ZunoOrvia");
  EXPECT_EQ(box.text, c.boxText);
  testsupport::PressButton(box.window);
  ASSERT_TRUE(run.Process().WaitForExit(20000));
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  if (c.debugLine != nullptr) {
    EXPECT_TRUE(Contains(run.Process().DebugText(), c.debugLine));
  }
  EXPECT_FALSE(Contains(run.Process().DebugText(), "bellwort7quinceyam"));
}

INSTANTIATE_TEST_SUITE_P(
    Launch, Refusal,
    testing::Values(
        RefusalCase{"NoArguments", "", nullptr, nullptr, kStartFromLauncher, nullptr},
        RefusalCase{"WrongAccessCode", "-h wrongcode", nullptr, nullptr, kStartFromLauncher, nullptr},
        RefusalCase{"TooLong", "-h bellwort7quinceyam " + std::string(1003, 'x'), nullptr, nullptr,
                    kStartFromLauncher, nullptr},
        RefusalCase{"AccessCodeInThe33rdToken", [] {
                      std::string s;
                      for (int i = 0; i < 31; ++i) s += "x ";
                      return s + "-h bellwort7quinceyam";
                    }(), nullptr, nullptr, kStartFromLauncher, nullptr},
        RefusalCase{"NonDigitAccount", "-q 12a45", nullptr, nullptr, kStartFromLauncher, nullptr},
        RefusalCase{"EmptyAccount", "-q", nullptr, nullptr, kStartFromLauncher, nullptr},
        RefusalCase{"LongToken", "-q " + std::string(300, 'q'), nullptr, nullptr,
                    kStartFromLauncher, nullptr},
        RefusalCase{"ProxyNotInitialized", "-q 12345", nullptr, nullptr, kLoginFailed,
                    "Failed to Initialize gatepassproxy!\n"},
        RefusalCase{"NoGatepass", "-q 12345", "Gatepass.dll", nullptr, kLoginFailed,
                    "Failed to create gatepassproxy!\n"},
        RefusalCase{"AutoLoginWithoutGatepass", "-q DexkPbsiHnmvl", "Gatepass.dll", nullptr,
                    kLoginFailed, "Failed to create gatepassproxy!\n"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A start that reaches the main loop; the player closes the window.
class Start : public testing::Test {
 protected:
  GameFolder m_Folder{DistFolder(), true};
};

TEST_F(Start, OpensTheFramelessWindowTracesAndExitsWithZeroOnClose) {
  GameRun run(m_Folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  HWND window = run.MainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(testsupport::WindowText(window), "ZunoOrvia");
  const std::string className = testsupport::WindowClass(window);
  EXPECT_GE(className.size(), 25u);
  EXPECT_LE(className.size(), 39u);
  EXPECT_EQ(className.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
  EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & ~WS_VISIBLE, 0x060B0000);
  RECT frame;
  GetWindowRect(window, &frame);
  EXPECT_EQ(frame.right - frame.left, 894);
  EXPECT_EQ(frame.bottom - frame.top, 678);
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);

  const std::string trace = m_Folder.Read("Log\\trace.txt");
  EXPECT_EQ(testsupport::CountOf(trace, "Logbook opened at level"), 1);
  EXPECT_TRUE(Contains(trace, "Logbook opened at level 2"));
  // No café here: the gateway's answer is traced and the game runs on.
  EXPECT_TRUE(Contains(trace, "\xBB\xF1\xC8\xA1\xCD\xF8\xB0\xC9\xD0\xC5\xCF\xA2\xCA\xA7\xB0\xDC:err=1"));
  EXPECT_FALSE(Contains(trace, "bellwort7quinceyam"));
}

TEST_F(Start, TwoRunsRegisterDifferentClassNames) {
  std::string names[2];
  for (std::string& name : names) {
    GameRun run(m_Folder);
    ASSERT_TRUE(run.Start(AccessCodeArgs()));
    HWND window = run.MainWindow();
    ASSERT_NE(window, nullptr);
    name = testsupport::WindowClass(window);
    ASSERT_TRUE(run.CloseAndWait());
    Sleep(1100);  // the seed is the time in seconds
  }
  EXPECT_NE(names[0], names[1]);
}

TEST_F(Start, DebugOptionCreatesTheServiceTwice) {
  ASSERT_TRUE(WritePrivateProfileStringA("Option", "Debug", "1", m_Folder.File("config.ini").c_str()));
  GameRun run(m_Folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_TRUE(run.CloseAndWait());
  const std::string trace = m_Folder.Read("Log\\trace.txt");
  const size_t first = trace.find("Logbook opened at level 2");
  const size_t second = trace.find("Logbook opened at level 11");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_EQ(testsupport::CountOf(trace, "Logbook opened at level"), 2);
}

TEST_F(Start, AutoLoginStartsWithTheProxyDefaults) {
  GameRun run(m_Folder);
  ASSERT_TRUE(run.Start("-q DexkPbsiHnmvl"));
  ASSERT_NE(run.MainWindow(), nullptr);
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  // Logged in through the platform: no café request.
  EXPECT_FALSE(Contains(m_Folder.Read("Log\\trace.txt"), ":err="));
}

// The automatic-login word is the installation's setting: the configured word logs in (and is
// never traced), the built-in one no longer does.
TEST_F(Start, AutoLoginAnswersTheConfiguredWord) {
  ASSERT_TRUE(WritePrivateProfileStringA("Launch", "AutoLoginWord", "wintersorrel3",
                                         m_Folder.File("config.ini").c_str()));
  ExpectStartKeeping(m_Folder, "-q WinterSorrel3", "intersorrel3");
  ExpectRefusal(m_Folder, "-q DexkPbsiHnmvl", kStartFromLauncher);
}

// The access code is the game folder's setting: without one no -h code starts the game (the
// former built-in code included); the configured one does.
TEST(AccessCode, OnlyTheConfiguredCodeStartsTheGame) {
  GameFolder folder(DistFolder(), true);
  ASSERT_TRUE(folder.Write("config.ini", "[Option]\r\nDebug=0\r\n"));
  ExpectRefusal(folder, "-h bellwort7quinceyam", kStartFromLauncher);

  ASSERT_TRUE(WritePrivateProfileStringA("Launch", "AccessCode", "larkspur4",
                                         folder.File("config.ini").c_str()));
  ExpectStartKeeping(folder, "-h LARKSPUR4", "arkspur4");
}

// A configured code or word longer than the built-in ones is compared whole: the whole text
// starts the game, its first 63 characters are refused.
struct LongSettingCase {
  const char* name;
  const char* key;
  const char* option;
  bool whole;   // the whole setting on the command line, else its first 63 characters
  bool starts;
};

void PrintTo(const LongSettingCase& c, std::ostream* out) { *out << c.name; }

class LongSetting : public testing::TestWithParam<LongSettingCase> {};

TEST_P(LongSetting, IsComparedWhole) {
  const LongSettingCase& c = GetParam();
  std::string setting;
  while (setting.size() < 100) setting += "lanternfig";
  GameFolder folder(DistFolder(), true);
  ASSERT_TRUE(WritePrivateProfileStringA("Launch", c.key, setting.c_str(),
                                         folder.File("config.ini").c_str()));
  const std::string args = std::string(c.option) + " " + (c.whole ? setting : setting.substr(0, 63));
  if (c.starts) {
    ExpectStartKeeping(folder, args, "lanternfig");
  } else {
    ExpectRefusal(folder, args, kStartFromLauncher, "lanternfig");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Launch, LongSetting,
    testing::Values(LongSettingCase{"WholeAccessCode", "AccessCode", "-h", true, true},
                    LongSettingCase{"CutAccessCode", "AccessCode", "-h", false, false},
                    LongSettingCase{"WholeAutoLoginWord", "AutoLoginWord", "-q", true, true},
                    LongSettingCase{"CutAutoLoginWord", "AutoLoginWord", "-q", false, false}),
    [](const testing::TestParamInfo<LongSettingCase>& info) { return std::string(info.param.name); });

TEST_F(Start, MissingLogbookSendsEveryLineToTheDebugger) {
  ASSERT_TRUE(m_Folder.Remove("Logbook.dll"));
  GameRun run(m_Folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_NE(run.MainWindow(), nullptr);
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  const std::vector<std::string> strings = run.Process().DebugStrings();
  const std::vector<std::string> loadFailure{"Can not load Logbook.dll", "\r\n"};
  EXPECT_NE(std::search(strings.begin(), strings.end(), loadFailure.begin(), loadFailure.end()),
            strings.end());
  // The café line carries its own "\n" and gets no "\r\n" after it.
  const std::string cafe = "\xBB\xF1\xC8\xA1\xCD\xF8\xB0\xC9\xD0\xC5\xCF\xA2\xCA\xA7\xB0\xDC:err=1\n";
  auto at = std::find(strings.begin(), strings.end(), cafe);
  ASSERT_NE(at, strings.end());
  EXPECT_TRUE(at + 1 == strings.end() || *(at + 1) != "\r\n");
}

TEST_F(Start, UnwritableLogFolderRunsOnWithoutTraceFile) {
  ASSERT_TRUE(m_Folder.Write("Log", "a file where the Log folder belongs"));
  GameRun run(m_Folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_NE(run.MainWindow(), nullptr);
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  EXPECT_TRUE(Contains(run.Process().DebugText(), "CreateLogbookObject() catch error!"));
}

// Four copies run; the fifth is refused.
class CopyLimit : public testing::Test {
 protected:
  std::unique_ptr<GameRun> StartCopy() {
    auto run = std::make_unique<GameRun>(m_Folder);
    EXPECT_TRUE(run->Start(AccessCodeArgs()));
    EXPECT_NE(run->MainWindow(), nullptr);
    return run;
  }
  void ExpectRefused() {
    GameRun fifth(m_Folder);
    ASSERT_TRUE(fifth.Start(AccessCodeArgs()));
    const testsupport::MessageBoxView box = fifth.Box();
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.caption, "ZunoOrvia");
    EXPECT_EQ(box.text, kTooManyCopies);
    testsupport::PressButton(box.window);
    ASSERT_TRUE(fifth.Process().WaitForExit(20000));
    EXPECT_EQ(fifth.Process().ExitCode(), 0u);
  }

  GameFolder m_Folder{DistFolder(), true};
};

TEST_F(CopyLimit, FifthCopyIsRefusedWhileFourRun) {
  std::vector<std::unique_ptr<GameRun>> copies;
  for (int i = 0; i < 4; ++i) copies.push_back(StartCopy());
  ExpectRefused();
  for (auto& copy : copies) EXPECT_TRUE(copy->CloseAndWait());
}

TEST_F(CopyLimit, SemaphoreLimitsCopiesWhenTheProcessListIsUnreadable) {
  // The test build of the program that cannot read the process list, in place of the real one.
  ASSERT_TRUE(CopyFileA(ZO_UNREADABLE_LIST_GAME, m_Folder.File("ZunoOrviaGame.exe").c_str(), FALSE));
  std::vector<std::unique_ptr<GameRun>> copies;
  for (int i = 0; i < 4; ++i) copies.push_back(StartCopy());
  ExpectRefused();
  ASSERT_TRUE(copies.front()->CloseAndWait());  // frees a slot
  copies.front() = StartCopy();
  for (auto& copy : copies) EXPECT_TRUE(copy->CloseAndWait());
}

// The four slots of the launch semaphore, held by the test for as long as it lives.
class HeldSemaphoreSlots {
 public:
  HeldSemaphoreSlots()
      : m_Semaphore(CreateSemaphoreA(nullptr, 4, 4, "3cd5483b-a99a-4f5f-a74b-d941ea95a577")) {
    while (m_Semaphore != nullptr && m_Held < 4 && WaitForSingleObject(m_Semaphore, 0) == 0)
      ++m_Held;
  }
  ~HeldSemaphoreSlots() {
    if (m_Held > 0) ReleaseSemaphore(m_Semaphore, m_Held, nullptr);
    if (m_Semaphore != nullptr) CloseHandle(m_Semaphore);
  }
  int Held() const { return m_Held; }

 private:
  HANDLE m_Semaphore;
  LONG m_Held = 0;
};

// With every slot taken, the shipped program still starts (it counts the running copies) and
// the test build is refused (it has only the semaphore).
TEST_F(CopyLimit, SemaphoreIsAskedOnlyWhenTheProcessListIsUnreadable) {
  HeldSemaphoreSlots slots;
  ASSERT_EQ(slots.Held(), 4);
  EXPECT_TRUE(StartCopy()->CloseAndWait());
  ASSERT_TRUE(CopyFileA(ZO_UNREADABLE_LIST_GAME, m_Folder.File("ZunoOrviaGame.exe").c_str(), FALSE));
  ExpectRefused();
}

}  // namespace
