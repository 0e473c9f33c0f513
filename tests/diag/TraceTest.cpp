// The trace wrapper: line formatting and cutting, the four variants' colours and flags, Attach
// and Close ownership, the debugger fallbacks and every Create failure, and the Logbook.dll
// service writing Log\trace.txt.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diag/TraceHelper.h"
#include "tests/support/DebuggedProcess.h"
#include "tests/support/GameFolder.h"
#include "tools/dataload/RecordingLogbook.h"

using testsupport::DebuggedProcess;
using testsupport::GameFolder;

namespace {

std::string TestBinary(const char* name) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.rfind('\\') + 1) + name;
}

TEST(LogMessage, VariantsPassTheirColourAndFlags) {
  CRecordingLogbook log;
  ITraceHelper trace;
  ASSERT_TRUE(trace.Attach(&log));
  LogMessage(&trace, "a %d", 1);
  LogMessageColored(&trace, 0x7B0092, "b %s", "x");
  LogMessageRaw(&trace, "c\n");
  LogMessageConfig(&trace, "d");
  ASSERT_EQ(log.Writes().size(), 4u);
  struct Expected { const char* text; uint32_t colour; int lineFlag, secondFlag; };
  const Expected expected[] = {{"a 1", 0xFF0000, 1, 0}, {"b x", 0x7B0092, 1, 0},
                               {"c\n", 0xFF0000, 0, 1}, {"d", 0xFF0000, 1, 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(log.Writes()[i].text, expected[i].text);
    EXPECT_EQ(log.Writes()[i].colour, expected[i].colour);
    EXPECT_EQ(log.Writes()[i].kind, 9);
    EXPECT_EQ(log.Writes()[i].level, 0);
    EXPECT_EQ(log.Writes()[i].lineFlag, expected[i].lineFlag);
    EXPECT_EQ(log.Writes()[i].secondFlag, expected[i].secondFlag);
  }
}

TEST(LogMessage, CutsLinesAt2047Bytes) {
  CRecordingLogbook log;
  ITraceHelper trace;
  trace.Attach(&log);
  for (size_t length : {2046u, 2047u, 2048u, 5000u}) {
    const std::string text(length, 'x');
    LogMessage(&trace, "%s", text.c_str());
    EXPECT_EQ(log.Writes().back().text.size(), std::min<size_t>(length, 2047)) << length;
  }
  // Code page 936 text keeps whole characters at the cut: a lead byte left alone at the end
  // would take the line break after it as its second byte. "\xD6\xD0" is one character whose
  // second byte lies in the lead range too, so the cut must count characters from the start.
  const std::string wide = "\xD6\xD0";
  std::string wides;
  for (int i = 0; i < 1024; ++i) wides += wide;
  struct Cp936Cut { std::string text; size_t kept; };
  const Cp936Cut cuts[] = {
      {std::string(2045, 'x') + wide + wide, 2047},  // the last kept character ends at 2047
      {std::string(2046, 'x') + wide, 2046},         // it would end at 2048: left out
      {"x" + wides, 2047},
      {wides + "x", 2046},
  };
  for (const Cp936Cut& cut : cuts) {
    LogMessage(&trace, "%s", cut.text.c_str());
    EXPECT_EQ(log.Writes().back().text, cut.text.substr(0, cut.kept)) << cut.kept;
  }
  // Server or file text is an argument, never the format: percent signs arrive as they are.
  LogMessage(&trace, "%s", "50% %s %n");
  EXPECT_EQ(log.Writes().back().text, "50% %s %n");
}

TEST(TraceHelper, AttachKeepsAnEarlierServiceAndCloseLeavesItAlive) {
  CRecordingLogbook first, second;
  ITraceHelper trace;
  EXPECT_FALSE(trace.Attach(nullptr));
  EXPECT_EQ(trace.attached, 1);
  EXPECT_TRUE(trace.Attach(&first));
  EXPECT_TRUE(trace.Attach(&second));
  EXPECT_EQ(trace.GetService(), &first);
  trace.Close();
  EXPECT_EQ(trace.GetService(), &first);
  EXPECT_EQ(first.Releases(), 0);
}

// The wrapper's field order; a change stops the build of the tests.
static_assert(offsetof(ITraceHelper, service) == 0, "the factory writes the first field");
static_assert(offsetof(ITraceHelper, library) == sizeof(void*), "layout");
static_assert(offsetof(ITraceHelper, attached) == 2 * sizeof(void*), "layout");

struct ProbeRun {
  std::vector<std::string> strings;
  DWORD exitCode;
};

ProbeRun RunProbe(const GameFolder& folder, const char* mode) {
  DebuggedProcess probe;
  EXPECT_TRUE(probe.Start(TestBinary("trace_probe.exe"), mode, folder.Path()));
  EXPECT_TRUE(probe.WaitForExit(20000));
  return {probe.DebugStrings(), probe.ExitCode()};
}

TEST(TraceFallback, LinesWithoutServiceReachTheDebuggerWithTheirBreaks) {
  GameFolder folder;
  const ProbeRun run = RunProbe(folder, "fallback");
  EXPECT_EQ(run.strings, (std::vector<std::string>{"plain 1", "\r\n", "world line", "\r\n",
                                                   "raw line\n", "config 3", "\r\n"}));
}

struct CreateCase {
  const char* name;
  const char* logbookSource;  // test binary copied in as Logbook.dll, or null for none
  std::vector<std::string> expected;
};

class TraceCreateFailure : public testing::TestWithParam<CreateCase> {};

TEST_P(TraceCreateFailure, ReportsToTheDebuggerAndRunsOnWithoutService) {
  GameFolder folder;
  if (GetParam().logbookSource != nullptr) {
    ASSERT_TRUE(CopyFileA(TestBinary(GetParam().logbookSource).c_str(),
                          folder.File("Logbook.dll").c_str(), FALSE));
  }
  const ProbeRun run = RunProbe(folder, "create");
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_EQ(run.strings, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, TraceCreateFailure,
    testing::Values(
        CreateCase{"Missing", nullptr,
                   {"Can not load Logbook.dll", "\r\n", "after create", "\r\n"}},
        CreateCase{"NoExport", "noexport.dll",
                   {"Can not GetProcAddress('CreateLogbookObject')!", "\r\n", "after create",
                    "\r\n"}},
        CreateCase{"FactoryFails", "logbook_fails.dll",
                   {"CreateLogbookObject() catch error!", "\r\n", "after create", "\r\n"}},
        CreateCase{"FactoryThrows", "logbook_throws.dll",
                   {"ITraceHelper::Create() : catch error!\r\n", "after create", "\r\n"}},
        CreateCase{"FactoryRaises", "logbook_raises.dll",
                   {"ITraceHelper::Create() : catch error!\r\n", "after create", "\r\n"}}),
    [](const testing::TestParamInfo<CreateCase>& info) { return std::string(info.param.name); });

// The real service, in a private folder that the test makes its working directory.
class LogbookService : public testing::Test {
 protected:
  void SetUp() override {
    GetCurrentDirectoryA(sizeof m_Previous, m_Previous);
    SetCurrentDirectoryA(m_Folder.Path().c_str());
    CreateDirectoryA(m_Folder.File("Log").c_str(), nullptr);
  }
  void TearDown() override { SetCurrentDirectoryA(m_Previous); }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    const std::string all = m_Folder.Read("Log\\trace.txt");
    for (size_t at = 0; at < all.size();) {
      const size_t end = all.find("\r\n", at);
      if (end == std::string::npos) break;
      lines.push_back(all.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // The text after the "YYYY-MM-DD HH:MM:SS.mmm " stamp.
  static std::string Text(const std::string& line) { return line.size() > 24 ? line.substr(24) : ""; }

  GameFolder m_Folder{testsupport::DistFolder()};
  char m_Previous[MAX_PATH] = {};
};

TEST_F(LogbookService, WritesOneStampedLinePerWriteAndHonoursTheLevel) {
  ITraceHelper trace;
  ASSERT_TRUE(trace.Create(nullptr, 2, nullptr, 0, "Log\\trace.txt", 0));
  ASSERT_NE(trace.library, nullptr);
  LogMessage(&trace, "first %d", 1);
  LogMessageRaw(&trace, "raw\n");
  trace.GetService()->Write("too detailed", 0xFF0000, 9, 5, 1, 0);  // above level 2: dropped
  trace.Close();
  EXPECT_EQ(trace.GetService(), nullptr);
  EXPECT_EQ(trace.library, nullptr);

  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Text(lines[0]), "Logbook opened at level 2");
  EXPECT_EQ(Text(lines[1]), "first 1");
  EXPECT_EQ(Text(lines[2]), "raw");
  for (const std::string& line : lines) {
    ASSERT_GE(line.size(), 24u);
    EXPECT_EQ(line[4], '-');
    EXPECT_EQ(line[10], ' ');
    EXPECT_EQ(line[13], ':');
    EXPECT_EQ(line[19], '.');
  }
}

TEST_F(LogbookService, SecondCreateReleasesTheFirstService) {
  ITraceHelper trace;
  ASSERT_TRUE(trace.Create(nullptr, 2, nullptr, 0, "Log\\trace.txt", 0));
  ASSERT_TRUE(trace.Create(nullptr, 11, nullptr, 0, "Log\\trace.txt", 0));
  trace.GetService()->Write("detail", 0xFF0000, 9, 5, 1, 0);  // within level 11
  trace.Close();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Text(lines[0]), "Logbook opened at level 2");
  EXPECT_EQ(Text(lines[1]), "Logbook opened at level 11");
  EXPECT_EQ(Text(lines[2]), "detail");
}

TEST_F(LogbookService, UnwritableLogFileFailsTheFactory) {
  ITraceHelper trace;
  EXPECT_FALSE(trace.Create(nullptr, 2, nullptr, 0, "NoSuchFolder\\trace.txt", 0));
  EXPECT_EQ(trace.GetService(), nullptr);
  EXPECT_NE(trace.library, nullptr);  // stays loaded until Close
  trace.Close();
  EXPECT_EQ(trace.library, nullptr);
}

}  // namespace
