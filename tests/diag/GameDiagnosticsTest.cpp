// Diagnostics of the running game, each from a private copy of the game folder: the system
// report in the trace, the profile log over two starts, and a crash from outside the game
// reported end to end (error log, minidump, reporter, the game's end).
#include <windows.h>
#include <dbghelp.h>

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "modules/steer/SessionPlayer.h"
#include "sdk/IDataReceiver.h"
#include "tests/diag/Reporter.h"
#include "tests/e2e/GameRun.h"

using e2e::AccessCodeArgs;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

namespace {

// Polls for content rather than for the file, which may exist before the awaited text is in it.
// The timeout counts the sleeps alone, so the time spent reading comes on top of it.
bool WaitForText(const GameFolder& folder, const char* file, const std::string& text,
                 DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    if (folder.Read(file).find(text) != std::string::npos) return true;
    Sleep(100);
  }
  return false;
}

bool WaitForTrace(const GameFolder& folder, const std::string& line, DWORD timeoutMs) {
  return WaitForText(folder, "Log\\trace.txt", line, timeoutMs);
}

// The trace's lines without their time stamps ("2026-12-18 21:07:29.047 ").
std::vector<std::string> TraceTexts(const std::string& trace) {
  std::vector<std::string> texts;
  size_t at = 0;
  while (at < trace.size()) {
    size_t end = trace.find('\n', at);
    // A last line without a line break still counts, and at = end + 1 then ends the loop.
    if (end == std::string::npos) end = trace.size();
    std::string line = trace.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The stamp is a date and a time, so the text starts after the second blank: "2026-12-18
    // 21:07:29.047 Start" gives "Start". A line with fewer than two blanks is kept whole; with
    // none, npos + 1 wraps to 0 and the search runs again from the start, finding nothing.
    const size_t stamp = line.find(' ', line.find(' ') + 1);
    texts.push_back(stamp == std::string::npos ? line : line.substr(stamp + 1));
    at = end + 1;
  }
  return texts;
}

// A missing line gives lines.size(), which is why callers assert that the index is below it before
// using it.
size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  return lines.size();
}

// One report line: its fixed head (code page 936 bytes) and a pattern for the rest.
struct ReportLine {
  // Compared as plain text, so characters such as the asterisks of the frame lines need no
  // escaping.
  const char* head;
  // A regular expression that must match all that follows the head; empty means that nothing may
  // follow.
  const char* rest;
};

// The report line by line, in order. An entry with both parts empty stands for an empty line, so
// adding or dropping one shifts every later comparison.
const ReportLine kReport[] = {
    {"", "([1-9]|1[0-2])/([1-9]|[12][0-9]|3[01])/20[0-9]{2} ([0-9]|1[0-9]|2[0-3]):([0-9]|[1-5][0-9]):([0-9]|[1-5][0-9])"},
    {"******BEGIN TRACE SYSTEM INFO******", ""},
    {"", ""},
    {"操作系统 : ", "(Windows (NT 4|2000|XP|\\.NET|95|98|ME)|Unknown) .*"},
    {"系统版本 : ", "[0-9]+\\.[0-9]+\\.[0-9]+"},
    {"系统类型 : ", "SI_OS_(NT|2K|XP|DOTNET|95|98|ME|UNKNOWN)"},
    {"", ""},
    {"CPU ID: PROCESSOR_ARCHITECTURE_INTEL", ""},
    {"CPU数量 : ", "[1-9][0-9]*"},
    {"CPU速度 : ", "~[1-9][0-9]* mhz"},  // Tickline is loaded: a real frequency
    {"CPU标识 : ", ".{12}"},
    {"", ""},
    {"MMX: ", "yes|no"},
    {"SSE: ", "yes|no"},
    {"SSE2: ", "yes|no"},
    {"3dNow!: ", "yes|no"},
    {"", ""},
    {"内存使用百分比 : ", "[0-9]{1,3}"},
    {"", " *[1-9][0-9]* KB 物理内存\\."},
    {"", " *[0-9]+ KB 可用物理内存\\."},
    {"", ""},
    {"", " *[1-9][0-9]* KB 页面文件\\."},
    {"", " *[0-9]+ KB 可用页面文件\\."},
    {"", ""},
    {"", " *[1-9][0-9]* KB 虚拟内存\\."},
    {"", " *[0-9]+ KB 可用虚拟内存\\."},
    {"", ""},
    {"显示信息", ""},
    {"显示模式 : ", "[1-9][0-9]*X[1-9][0-9]*X[1-9][0-9]* [0-9]+"},
    {"", ""},
    {"DirectX Version = ", "5\\.0|6\\.0|7\\.0a?|8\\.[01]|9\\.0[abc]?|9\\.0c \\+"},
    {"", ""},
    {"******END TRACE SYSTEM INFO******", ""},
    {"", ""},
};

TEST(GameDiagnostics, SystemReportStandsBetweenTheRegistryAndTheGamesModules) {
  GameFolder folder(DistFolder(), true);
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_NE(run.MainWindow(30000), nullptr);
  ASSERT_TRUE(WaitForTrace(folder, "Start game module Create", 30000));
  // The trace is read after the game has ended, so nothing is still being written to it.
  ASSERT_TRUE(run.CloseAndWait());

  const std::vector<std::string> lines = TraceTexts(folder.Read("Log\\trace.txt"));
  const size_t registryEnd = IndexOf(lines, "Finish keyword filter Create");
  const size_t begin = IndexOf(lines, "******BEGIN TRACE SYSTEM INFO******");
  const size_t gameModules = IndexOf(lines, "Start game module Create");
  ASSERT_LT(registryEnd, lines.size());
  ASSERT_LT(gameModules, lines.size());
  // Two lines on, not one: the report's date and time, kReport[0], comes between the registry's
  // last line and this frame line.
  ASSERT_EQ(begin, registryEnd + 2) << "the report opens right after the registry's last line";
  const size_t first = registryEnd + 1;
  const size_t count = sizeof kReport / sizeof kReport[0];
  // Keeps the loop's indexes inside lines and the whole report ahead of the game's modules.
  ASSERT_LE(first + count, gameModules);
  for (size_t i = 0; i < count; ++i) {
    const std::string& line = lines[first + i];
    const std::string head = kReport[i].head;
    ASSERT_EQ(line.substr(0, head.size()), head) << "report line " << i << ": " << line;
    EXPECT_TRUE(std::regex_match(line.substr(head.size()), std::regex(kReport[i].rest)))
        << "report line " << i << ": " << line;
  }
  // Only the flags bitmap's own trace may stand between the report and the game's modules.
  for (size_t i = first + count; i < gameModules; ++i)
    EXPECT_EQ(lines[i].rfind("Error : CGlobal::OnEvent() : can not open file : ", 0), 0u) << lines[i];
}

// The doubled \r belongs to the expected bytes: a text-mode stream turns the \n of "\r\n" into
// another "\r\n". Normalising the line ends here would break the comparison.
const char kProfileFooter[] =
    "\r\r\n****************************** END ********************************\r\r\n\r\n";

TEST(GameDiagnostics, ProfileLogAppearsFromTheSecondStartWithHeaderAndFooter) {
  GameFolder folder(DistFolder(), true);
  // The first start has to find no Log folder; one left from the copied game folder would make it
  // look like a later start.
  testsupport::RemoveFolder(folder.File("Log"));
  {
    // The inner scope destroys the first run before the second one is made on the same folder.
    GameRun first(folder);
    ASSERT_TRUE(first.Start(AccessCodeArgs()));
    ASSERT_NE(first.MainWindow(30000), nullptr);
    ASSERT_TRUE(first.CloseAndWait());
  }
  // The first start leaves the folder but no profile log, which is the state the second start then
  // finds.
  ASSERT_NE(GetFileAttributesA(folder.File("Log").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(folder.File("Log\\Profile.txt").c_str()), INVALID_FILE_ATTRIBUTES);

  GameRun second(folder);
  ASSERT_TRUE(second.Start(AccessCodeArgs()));
  ASSERT_NE(second.MainWindow(30000), nullptr);
  // Read while the game runs, when the file must hold the header and nothing else. Month and day
  // may be padded with a blank, as in "2026- 3- 7".
  const std::string running = folder.Read("Log\\Profile.txt");
  const std::string header =
      "//////////////////////////////////////////////////////////////////\r\n"
      "//                     \\*\\*\\*  ZunoOrvia \\*\\*\\*                   //\r\n"
      "//                                                              //\r\n"
      "//                                             20[0-9]{2}-[ 1][0-9]-[ 1-3][0-9]   //\r\n"
      "//                                                    [0-2][0-9]:[0-5][0-9]:[0-5][0-9]  //\r\n"
      "//////////////////////////////////////////////////////////////////\r\n";
  EXPECT_TRUE(std::regex_match(running, std::regex(header))) << running;
  ASSERT_TRUE(second.CloseAndWait());
  const std::string closed = folder.Read("Log\\Profile.txt");
  // Closing may only append: the text read earlier must still be the beginning, and the rest must
  // be exactly the footer.
  ASSERT_EQ(closed.substr(0, running.size()), running);
  EXPECT_EQ(closed.substr(running.size()), kProfileFooter);
}

// A started game that is not debugged: a debugger would take the crash before the game's own
// unhandled-exception filter sees it.
class PlainGame {
 public:
  explicit PlainGame(const GameFolder& folder) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // CreateProcessA may write to its command line, so it gets a modifiable string and not a
    // constant.
    std::string commandLine = "\"" + folder.File("ZunoOrviaGame.exe") + "\" " + AccessCodeArgs();
    // On failure the zeroed structure leaves hProcess null, which the test asserts on and the
    // destructor takes as nothing to close.
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.Path().c_str(), &startup, &m_Process))
      m_Process = {};
  }
  ~PlainGame() {
    if (m_Process.hProcess == nullptr) return;
    // An assertion that fails midway leaves the test while the game still runs; it is ended here
    // so that it does not outlive the test.
    if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(m_Process.hProcess, 1);
    CloseHandle(m_Process.hThread);
    CloseHandle(m_Process.hProcess);
  }
  // A copy would close the same two handles a second time.
  PlainGame(const PlainGame&) = delete;
  PlainGame& operator=(const PlainGame&) = delete;

  // The handles stay owned by this object; callers use them but must not close them.
  const PROCESS_INFORMATION& Process() const { return m_Process; }

 private:
  PROCESS_INFORMATION m_Process{};
};

// The minidump's exception stream, or null when the file is no well-formed minidump.
const MINIDUMP_EXCEPTION_STREAM* FindExceptionStream(const std::string& dump) {
  if (dump.size() < sizeof(MINIDUMP_HEADER)) return nullptr;
  const auto* header = reinterpret_cast<const MINIDUMP_HEADER*>(dump.data());
  // The low word holds the format version; the high word is specific to the writer and is left out
  // of the comparison.
  if (header->Signature != 0x504D444Du /* MDMP */ || (header->Version & 0xFFFF) != MINIDUMP_VERSION)
    return nullptr;
  // Computed in 64 bits, because a 32-bit sum could wrap: 0xFFFFFFF0 + 0x20 would give 0x10 and
  // pass as inside the file.
  if (header->StreamDirectoryRva + uint64_t{header->NumberOfStreams} * sizeof(MINIDUMP_DIRECTORY) >
      dump.size())
    return nullptr;
  const auto* directory =
      reinterpret_cast<const MINIDUMP_DIRECTORY*>(dump.data() + header->StreamDirectoryRva);
  for (ULONG32 i = 0; i < header->NumberOfStreams; ++i) {
    const MINIDUMP_LOCATION_DESCRIPTOR& where = directory[i].Location;
    // Streams ahead of the exception stream are checked as well, so a dump cut short within one of
    // them is rejected.
    if (uint64_t{where.Rva} + where.DataSize > dump.size()) return nullptr;
    if (directory[i].StreamType == ::ExceptionStream &&
        where.DataSize >= sizeof(MINIDUMP_EXCEPTION_STREAM))
      return reinterpret_cast<const MINIDUMP_EXCEPTION_STREAM*>(dump.data() + where.Rva);
  }
  return nullptr;
}

// REGION and WORLD, joined by a blank, must give kTitle. The access code is an unusual word so
// that the test can search the session file for it.
const char kConfig[] =
    "[Option]\r\nDebug=0\r\nBossKey=0\r\nChatStyle=2\r\nREGION=北岭区\r\nWORLD=银河世界\r\n"
    "[Session]\r\nPlay=1\r\nFile=Data\\session.zos\r\n[Launch]\r\nAccessCode=bellwort7quinceyam\r\n";

// Counts what Steer's player hands it.
class CountingReceiver final : public IDataReceiver {
 public:
  int32_t OnReceived(const void*, uint32_t) override {
    ++received;
    return 1;
  }
  uint32_t received = 0;
};
const char kTitle[] = "北岭区 银河世界";

TEST(GameDiagnostics, CrashFromOutsideIsReportedAndEndsTheGame) {
  GameFolder folder(DistFolder(), true);
  // Written before the game starts, so that this start already reads these options.
  ASSERT_TRUE(folder.Write("config.ini", kConfig));
  PlainGame game(folder);
  ASSERT_NE(game.Process().hProcess, nullptr);
  ASSERT_NE(testsupport::WaitForMainWindow(game.Process().dwProcessId, 30000), nullptr);
  // The café request follows the title text (the folder has no gateway answer, so it fails).
  ASSERT_TRUE(WaitForTrace(folder, "获取网吧信息失败", 30000));
  // The sample session plays: the first map is loaded and its things arrive.
  ASSERT_TRUE(WaitForTrace(folder, "载入地图耗时 ", 30000));
  // The trace line marks the map load; the pause gives the messages that follow it time to arrive
  // and be recorded.
  Sleep(1500);

  // A thread of the game that starts at an address where no code lies.
  DWORD threadId = 0;
  // Address 0x10 lies in the lowest 64 KB, which Windows keeps unmapped, so the new thread faults
  // on its first instruction. That fixes the values checked later: code c0000005, address 00000010
  // and no module.
  HANDLE thread = CreateRemoteThread(game.Process().hProcess, nullptr, 0,
                                     reinterpret_cast<LPTHREAD_START_ROUTINE>(0x10), nullptr, 0,
                                     &threadId);
  ASSERT_NE(thread, nullptr);
  // Closing the handle does not stop the thread; threadId is kept for the comparison with the
  // minidump.
  CloseHandle(thread);
  ASSERT_EQ(WaitForSingleObject(game.Process().hProcess, 30000), WAIT_OBJECT_0)
      << "the game did not end";
  DWORD exitCode = 0;
  GetExitCodeProcess(game.Process().hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0xC0000005u);

  // The game module's player has no text of its own: the title, then the flight ring's session.
  const std::string log = folder.Read("Errorlog.txt");
  const std::string logHead =
      std::string("Unhandled exception c0000005 at 00000010 in no module\r\n") + kTitle + "\r\n";
  EXPECT_EQ(log.substr(0, logHead.size()), logHead);
  std::smatch session;
  // A named string, because the matches in session refer to its characters and are read again
  // further down.
  const std::string logTail = log.substr(logHead.size());
  EXPECT_TRUE(std::regex_match(
      logTail, session,
      std::regex("Session\\.zos: ([1-9][0-9]*) messages, ([0-9]+)\\.[0-9] s\r\n")))
      << log;

  // Session.zos: every message the receivers were given from the first map change on, whole;
  // Steer's player takes it.
  const std::string file = folder.Read("Session.zos");
  // Kept for the checks that worldgen reads it (tests/diag/CMakeLists.txt).
  DeleteFileA(ZO_CRASH_SESSION_COPY);
  // The old copy is deleted first, so a failed copy cannot leave an earlier run's session in its
  // place.
  EXPECT_TRUE(CopyFileA(folder.File("Session.zos").c_str(), ZO_CRASH_SESSION_COPY, FALSE));
  CSessionPlayer player(std::vector<uint8_t>(file.begin(), file.end()), nullptr);
  ASSERT_TRUE(player.Valid()) << file.size() << " bytes";
  CountingReceiver receivers[5];
  // The message kinds of class 5, matched to the receivers by index: receivers[1] takes kind 1 and
  // receivers[3] takes kind 4. A kind missing here would show up in Undelivered().
  const uint32_t kinds[5] = {5, 1, 2, 4, 11};
  for (int i = 0; i < 5; ++i) player.Register(&receivers[i], 5, kinds[i]);
  // The largest 32-bit value, so that no frame's delay holds it back; Finished() then confirms
  // that the end was reached.
  player.Play(0xFFFFFFFFu);
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(player.Malformed(), 0u);
  EXPECT_EQ(player.Undelivered(), 0u);
  // The whole match and two groups make 3. After a failed match there are none, and the count is
  // not compared.
  if (session.size() == 3) {
    EXPECT_EQ(std::to_string(player.Dispatched()), session[1].str());
  }
  EXPECT_EQ(receivers[3].received, 1u);  // map 1 only, so far
  EXPECT_GE(receivers[1].received, 1u);  // the player
  // The length is given because the bytes contain NULs. These are the mark, class 5 and kind 4;
  // the comparison stops before the delay, which differs from run to run.
  const std::string firstFrame = std::string("FS\5\0\4\0\0\0", 8);
  // The file's header of 8 bytes, the first frame's header of 16 and its body of 16: the frame
  // starts at offset 8, its body at 24, and the next frame at 40 at the earliest.
  ASSERT_GE(file.size(), 8u + 16u + 16u);
  EXPECT_EQ(file.substr(8, 8), firstFrame);
  // Four little-endian 32-bit values: 1, 1, 0x1400 (5120) and 0x0F00 (3840).
  EXPECT_EQ(file.substr(24, 16), std::string("\1\0\0\0\1\0\0\0\0\x14\0\0\0\x0F\0\0", 16));
  // The session file must not carry the access code from config.ini.
  EXPECT_EQ(file.find("bellwort7quinceyam"), std::string::npos);
  const std::string dump = folder.Read("Mishap.dmp");
  const MINIDUMP_EXCEPTION_STREAM* exception = FindExceptionStream(dump);
  ASSERT_NE(exception, nullptr) << "no valid minidump (" << dump.size() << " bytes)";
  // Ties the dump to the thread started above and not to another one of the game.
  EXPECT_EQ(exception->ThreadId, threadId);
  EXPECT_EQ(exception->ExceptionRecord.ExceptionCode, 0xC0000005u);
  EXPECT_EQ(exception->ExceptionRecord.ExceptionAddress, 0x10u);

  crashtest::Reporter reporter(20000);
  ASSERT_TRUE(reporter.Started());
  // The line break is the last thing in the copy, so waiting for it avoids reading a half-written
  // line.
  ASSERT_TRUE(WaitForText(folder, "Log\\Mishap.txt", "\r\n", 20000));
  const std::string copy = folder.Read("Log\\Mishap.txt");
  const std::string program = "Mishap.dll  \"ZunoOrviaGame.exe\" \"";
  const std::string details = std::string("no module 0001 c0000005 ") + kTitle;
  ASSERT_EQ(copy, program + details + "\"\r\n");
  const crashtest::ReporterBox shown = reporter.Close();
  EXPECT_EQ(shown.box.caption, "Mishap");
  // Compared up to the first empty line, which separates the program and details from what
  // follows.
  EXPECT_EQ(shown.box.text.substr(0, shown.box.text.find("\r\n\r\n")),
            "Program: ZunoOrviaGame.exe\r\nDetails: " + details);
  EXPECT_TRUE(shown.ended);
}

}  // namespace
