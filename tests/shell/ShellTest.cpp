// The shell's launch pieces: process counting, the semaphore fallback, class names, the title
// text and the main loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "shell/ClassName.h"
#include "shell/InstanceSemaphore.h"
#include "shell/MainLoop.h"
#include "shell/ProcessCount.h"
#include "shell/RunGame.h"
#include "shell/WindowProc.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestWindow.h"

namespace {

// Tests the launch helpers, the main loop and the title commands against real Windows objects: the
// process list, a named semaphore, ini files, a window and the thread's message queue. Small
// IGameApp classes take the game's place and count or write down the calls they get. The message
// queue, the random generator and g_pumping outlast a single test, so a test that relies on one of
// them seeds, clears or empties it itself.
std::string OwnFileName() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  return ExecutableFileName(path);
}

TEST(CountProcessesByName, CountsThisProcessWithoutRegardToCase) {
  std::string name = OwnFileName();
  // At least one, not exactly one, since other copies of the test program may be running.
  EXPECT_GE(CountProcessesByName(name.c_str()), 1);
  // The cast matters for bytes above 127: toupper is undefined for negative values other than EOF.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_GE(CountProcessesByName(name.c_str()), 1);
  // A list that was read but holds no match gives 0, which callers can tell from the -1 of a
  // failure.
  EXPECT_EQ(CountProcessesByName("no-such-program-here.exe"), 0);
}

TEST(CountProcessesByName, UnreadableListOrNullNameGivesMinusOne) {
  EXPECT_EQ(CountProcessesByName(nullptr), -1);
  // A library without the snapshot functions: the list cannot be read.
  EXPECT_EQ(CountProcessesByName(OwnFileName().c_str(), "user32.dll"), -1);
  EXPECT_EQ(CountProcessesByName(OwnFileName().c_str(), "no-such-library.dll"), -1);
  EXPECT_EQ(CountProcessesByName(OwnFileName().c_str(), nullptr), -1);
}

// Binary mode keeps every byte as it is. A file that can't be opened gives an empty string.
std::string FileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// No switch in the environment can lift the four-copies limit of the shipped program: it
// reads nothing from its environment (the semaphore fallback is tested with a test build).
TEST(LaunchProcessList, ShippedProgramReadsNoFaultSwitch) {
  const std::string program = FileBytes(ZO_SHIPPED_GAME);
  // Without this check a missing file would pass, since a search in an empty string finds nothing.
  ASSERT_GT(program.size(), 4096u) << ZO_SHIPPED_GAME;
  EXPECT_EQ(program.find("ZO_FAULT"), std::string::npos);
  // The name without its ending matches both the A and the W form of the function.
  EXPECT_EQ(program.find("GetEnvironmentVariable"), std::string::npos);
}

// The access code is the installation's setting: the shipped program carries none of its own.
TEST(LaunchAccessCode, ShippedProgramCarriesNoBuiltInCode) {
  const std::string program = FileBytes(ZO_SHIPPED_GAME);
  ASSERT_GT(program.size(), 4096u) << ZO_SHIPPED_GAME;
  EXPECT_EQ(program.find("bellwort7quinceyam"), std::string::npos);
}

TEST(ExecutableFileName, TakesThePartAfterTheLastSeparator) {
  EXPECT_STREQ(ExecutableFileName("C:\\Games\\Client\\ZunoOrviaGame.exe"), "ZunoOrviaGame.exe");
  EXPECT_STREQ(ExecutableFileName("/usr/games/a/b.exe"), "b.exe");
  EXPECT_STREQ(ExecutableFileName("C:\\x/y\\z.exe"), "z.exe");  // backslash wins
  // With no separator the whole text is the file name.
  EXPECT_STREQ(ExecutableFileName("plain.exe"), "plain.exe");
}

TEST(InstanceSemaphore, HoldsFourSlotsAndFreesOneOnExit) {
  char name[64];
  // The process id keeps test runs going on at the same time from sharing slots.
  std::snprintf(name, sizeof name, "zo-test-semaphore-%lu", GetCurrentProcessId());
  std::vector<std::unique_ptr<CInstanceSemaphore>> copies;
  for (int i = 0; i < 4; ++i) {
    copies.push_back(std::make_unique<CInstanceSemaphore>(name));
    EXPECT_TRUE(copies.back()->IsAcquired()) << "copy " << i + 1;
  }
  auto fifth = std::make_unique<CInstanceSemaphore>(name);
  EXPECT_FALSE(fifth->IsAcquired());
  // Destroying the first object gives its slot back, so the next one finds three of the four in
  // use.
  copies.erase(copies.begin());
  auto again = std::make_unique<CInstanceSemaphore>(name);
  EXPECT_TRUE(again->IsAcquired());
}

TEST(ClassName, IsTwentyFiveToThirtyNineLettersAndDigits) {
  std::set<std::string> names;
  std::set<size_t> lengths;
  // The names come from std::rand, so a fixed seed makes the run repeatable, including which
  // lengths turn up in 500 names.
  std::srand(12345);
  for (int i = 0; i < 500; ++i) {
    char name[kClassNameBytes];
    MakeRandomClassName(name, sizeof name);
    const std::string text = name;
    ASSERT_GE(text.size(), 25u);
    ASSERT_LE(text.size(), 39u);
    for (char c : text) ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << text;
    names.insert(text);
    lengths.insert(text.size());
  }
  EXPECT_EQ(names.size(), 500u);
  EXPECT_EQ(lengths.size(), 15u);  // every length from 25 to 39 occurs
}

TEST(ClassName, TwoSeedsGiveDifferentNames) {
  char first[kClassNameBytes], second[kClassNameBytes];
  std::srand(1);
  MakeRandomClassName(first, sizeof first);
  std::srand(2);
  MakeRandomClassName(second, sizeof second);
  EXPECT_STRNE(first, second);
}

TEST(TitleText, JoinsRegionAndWorldWithDefaults) {
  testsupport::GameFolder folder;
  char title[512];
  // The file doesn't exist yet, so both parts take their defaults. The expected bytes are written
  // as escapes to be independent of the source file's encoding.
  BuildTitleText(folder.File("config.ini").c_str(), title, sizeof title);
  EXPECT_STREQ(title, "\xB9\xAB\xB2\xE2\xC7\xF8 \xB9\xAB\xB2\xE2\xCA\xC0\xBD\xE7");  // 公测区 公测世界

  // Each key has its own default: a missing WORLD doesn't affect REGION.
  folder.Write("config.ini", "[OPTION]\r\nREGION=East\r\n");
  BuildTitleText(folder.File("config.ini").c_str(), title, sizeof title);
  EXPECT_STREQ(title, "East \xB9\xAB\xB2\xE2\xCA\xC0\xBD\xE7");

  folder.Write("config.ini", "[OPTION]\r\nREGION=" + std::string(300, 'r') + "\r\nWORLD=" +
                                 std::string(300, 'w') + "\r\n");
  BuildTitleText(folder.File("config.ini").c_str(), title, sizeof title);
  // The region is cut to 255 characters and the world to 254. With the space that makes 510, the
  // longest title CGameApp accepts.
  EXPECT_EQ(std::string(title), std::string(255, 'r') + " " + std::string(254, 'w'));
}

// A game whose tick counts passes and can end the loop.
class CountingApp : public IGameApp {
 public:
  int InitGame(void*, void*, void*, ILogbook*, int, int) override { return 1; }
  // Counts first and compares afterwards: with stopAt at 3 the calls return 1, 1, 0, so the ending
  // pass is counted too.
  int Tick() override { return ++ticks < stopAt ? 1 : 0; }
  int OnMessage(const GameMessage*) override { return 0; }
  int OnCommand(int, uintptr_t, uintptr_t) override { return -1; }
  int ticks = 0;
  // High enough that only a quit message ends the loop unless a test lowers it.
  int stopAt = 1 << 30;
};

std::vector<int> g_pumping;
// The callback gets no context, so its calls go into a global list that a test clears before
// checking it.
void RecordPumping(int on) { g_pumping.push_back(on); }

TEST(MainLoop, QuitEndsTheLoopWithItsCodeAndPumpingOff) {
  CountingApp app;
  g_pumping.clear();
  PostQuitMessage(7);
  EXPECT_EQ(RunMainLoop(app, RecordPumping), 7u);
  // The quit message is seen before the first tick, so the game doesn't run at all.
  EXPECT_EQ(app.ticks, 0);
  MSG quit;  // the loop only looks at the quit message; take it out for the next test
  EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(g_pumping, (std::vector<int>{1, 0}));
}

TEST(MainLoop, TickReturningZeroEndsTheLoop) {
  CountingApp app;
  app.stopAt = 3;
  g_pumping.clear();
  EXPECT_EQ(RunMainLoop(app, RecordPumping), 0u);
  EXPECT_EQ(app.ticks, 3);
  // One pair for each of the three passes: pumping is switched off again before the next pass
  // begins.
  EXPECT_EQ(g_pumping, (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

// A game that writes down what the main window hands it, in order.
class RecordingApp final : public IGameApp {
 public:
  int InitGame(void*, void*, void*, ILogbook*, int, int) override { return 1; }
  int Tick() override { return 1; }
  // Both handlers write to the same list, so it also shows which of them was called first.
  int OnMessage(const GameMessage* message) override {
    seen.push_back("message " + std::to_string(message->message) + " " +
                   std::to_string(message->wParam));
    return 0;
  }
  int OnCommand(int command, uintptr_t, uintptr_t) override {
    seen.push_back("command " + std::to_string(command));
    return -1;
  }
  std::vector<std::string> seen;
};

TEST(MainWindowProc, ShowsEachMessageToTheGameItIsHandedFirstThenItsCommand) {
  struct Case {
    UINT message;
    WPARAM wParam;
    std::vector<std::string> seen;
  };
  // WM_COMMAND passes its wParam on as the command, SC_MAXIMIZE (61488) becomes command 1016, and
  // kQuietAppMessage reaches the game as a message with no command after it.
  const Case cases[] = {
      {WM_COMMAND, 4321, {"message 273 4321", "command 4321"}},
      {WM_SYSCOMMAND, SC_MAXIMIZE, {"message 274 61488", "command 1016"}},
      {kQuietAppMessage, 77, {"message 33268 77"}},
  };
  // The window runs on DefWindowProcA, so its own messages don't reach the recording game; only
  // the direct calls below do.
  testsupport::TestWindow window{"MainWindowProcTestWindow", DefWindowProcA, 10, 20, 300, 200};
  for (const Case& c : cases) {
    RecordingApp app;
    // Every case has a new game with an empty list, so it must be set again before the call.
    SetMainWindowGameApp(app);
    MainWindowProc(window.Handle(), c.message, c.wParam, 0);
    EXPECT_EQ(app.seen, c.seen) << "message " << c.message;
  }
}

TEST(MainLoop, RunsWithoutAnInputModule) {
  CountingApp app;
  app.stopAt = 2;
  // A null callback is allowed: the loop ticks as usual without reporting its pumping.
  EXPECT_EQ(RunMainLoop(app, nullptr), 0u);
  EXPECT_EQ(app.ticks, 2);
}

}  // namespace

namespace {

TEST(GameAppTitle, KeepsTheTitleTextForItsReaders) {
  CGameApp app;
  std::string title = "\xB9\xAB\xB2\xE2\xC7\xF8 \xB9\xAB\xB2\xE2\xCA\xC0\xBD\xE7";
  EXPECT_EQ(app.OnCommand(kCommandTitleText, reinterpret_cast<uintptr_t>(title.c_str()), 0), -1);
  // The starting text shows that the command really writes to the buffer. No size goes with the
  // pointer, so the reader has to provide 256 bytes: 255 characters and the end mark.
  char read[256] = "unchanged";
  app.OnCommand(kCommandGetTitleText, reinterpret_cast<uintptr_t>(read), 0);
  EXPECT_EQ(std::string(read), title);

  const std::string tooLong(511, 'x');  // 511 characters or more leave the title as it was
  app.OnCommand(kCommandTitleText, reinterpret_cast<uintptr_t>(tooLong.c_str()), 0);
  // A null pointer is ignored just like a text that is too long.
  app.OnCommand(kCommandTitleText, 0, 0);
  EXPECT_EQ(std::string(app.GetTitleText()), title);

  const std::string longest(510, 'y');  // readers get at most 255 characters of it
  app.OnCommand(kCommandTitleText, reinterpret_cast<uintptr_t>(longest.c_str()), 0);
  // GetTitleText gives all 510 characters; only the command that copies into a reader's buffer
  // cuts at 255.
  EXPECT_EQ(std::string(app.GetTitleText()), longest);
  app.OnCommand(kCommandGetTitleText, reinterpret_cast<uintptr_t>(read), 0);
  EXPECT_EQ(std::string(read), std::string(255, 'y'));
}

}  // namespace
