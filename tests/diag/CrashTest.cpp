// Crashes with the crash-dump module present: the error log, the minidump and the reporter
// started with the command line that names the program and the crash, showing its report.
// Two crashes in one folder each leave only their own report.
#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "modules/steer/SessionReader.h"
#include "tests/diag/Reporter.h"
#include "tests/support/GameFolder.h"

namespace {

std::string TestBinary(const char* name) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.rfind('\\') + 1) + name;
}

bool WaitForFile(const testsupport::GameFolder& folder, const char* name, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    if (!folder.Read(name).empty()) return true;
    Sleep(100);
  }
  return false;
}

// Runs the test program name (beside this test) in folder with arguments until it ends; its
// exit code (0 when it did not end or could not start).
DWORD RunProbe(const testsupport::GameFolder& folder, const char* name,
               const std::string& arguments = std::string()) {
  const std::string probe = folder.File(name);
  if (!CopyFileA(TestBinary(name).c_str(), probe.c_str(), FALSE)) return 0;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + probe + "\" " + arguments;
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder.Path().c_str(), &startup, &process))
    return 0;
  DWORD exitCode = 0;
  if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exitCode;
}

struct Crash {
  const char* arguments;  // the probe's title text and player text
  const char* logLines;   // the handler's lines in the error log
  const char* details;    // the reporter's details
};

TEST(CrashReport, EachCrashWritesItsOwnFilesAndStartsTheReporter) {
  testsupport::GameFolder folder(testsupport::DistFolder());
  const Crash crashes[] = {
      {"\"East West\" Rowan-31", "East West\r\nRowan-31\r\n",
       "crash_probe.exe 0001 c0000005 East West Rowan-31"},
      {"\"North South\"", "North South\r\n", "crash_probe.exe 0001 c0000005 North South"},
  };
  for (const Crash& crash : crashes) {
    SCOPED_TRACE(crash.arguments);
    folder.Remove("Log\\Mishap.txt");
    EXPECT_EQ(RunProbe(folder, "crash_probe.exe", crash.arguments), 0xC0000005u);

    const std::string log = folder.Read("Errorlog.txt");
    const size_t headEnd = log.find("\r\n");
    ASSERT_NE(headEnd, std::string::npos) << log;
    EXPECT_TRUE(std::regex_match(
        log.substr(0, headEnd),
        std::regex("Unhandled exception c0000005 at [0-9A-Fa-f]{8} in crash_probe\\.exe")))
        << log;
    EXPECT_EQ(log.substr(headEnd + 2), crash.logLines) << log;
    EXPECT_EQ(folder.Read("Mishap.dmp").substr(0, 4), "MDMP");

    crashtest::Reporter reporter(20000);
    ASSERT_TRUE(reporter.Started());
    ASSERT_TRUE(WaitForFile(folder, "Log\\Mishap.txt", 20000));
    EXPECT_EQ(folder.Read("Log\\Mishap.txt"),
              std::string("Mishap.dll  \"crash_probe.exe\" \"") + crash.details + "\"\r\n");

    const crashtest::ReporterBox shown = reporter.Close();
    EXPECT_EQ(shown.box.caption, "Mishap");
    EXPECT_EQ(shown.box.text, std::string("Program: crash_probe.exe\r\nDetails: ") +
                                  crash.details + "\r\n\r\n" + log);
    EXPECT_TRUE(shown.ended);
  }
}

TEST(CrashReport, ACrashWhileAMessageIsRecordedLeavesAWellFormedSessionWithoutIt) {
  struct Case {
    const char* arguments;
    const char* logLine;
    std::vector<std::string> bodies;  // of the frames left, oldest first
  };
  const std::string first("first", 6), second("second!", 8), third("the third", 10);
  const Case cases[] = {
      {"", "\r\nSession.zos: 3 messages, 0.5 s\r\n", {first, second, third}},
      // The message cut short took the first one's bytes: both are left out.
      {"wrapped", "\r\nSession.zos: 2 messages, 0.2 s\r\n", {second, third}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    testsupport::GameFolder folder(testsupport::DistFolder());
    EXPECT_EQ(RunProbe(folder, "recording_crash_probe.exe", c.arguments), 0xC0000005u);
    crashtest::Reporter reporter(20000);  // started after the session was written; ended unread
    EXPECT_TRUE(reporter.Started());

    const std::string log = folder.Read("Errorlog.txt");
    EXPECT_NE(log.find(c.logLine), std::string::npos) << log;
    const std::string file = folder.Read("Session.zos");
    CSessionReader reader(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    ASSERT_TRUE(reader.Valid()) << file.size() << " bytes";
    std::vector<std::string> bodies;
    size_t bodyBytes = 0;
    SessionFrame frame{};
    while (reader.Next(&frame, nullptr) == CSessionReader::Step::kFrame) {
      EXPECT_EQ(frame.messageClass, 5u);
      EXPECT_EQ(frame.messageKind, 2u);
      EXPECT_EQ(frame.delayMs, 250u);
      bodies.emplace_back(reinterpret_cast<const char*>(frame.body), frame.length);
      bodyBytes += frame.length;
    }
    EXPECT_EQ(reader.MalformedCount(), 0u);
    EXPECT_EQ(bodies, c.bodies);
    EXPECT_EQ(file.size(), 8u + 16 * bodies.size() + bodyBytes);  // nothing of the message cut short
  }
}

}  // namespace
