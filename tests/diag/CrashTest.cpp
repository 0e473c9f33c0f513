// Crashes with the crash-dump module present: the error log, the minidump and the reporter
// started with the command line that names the program and the crash, showing its report.
// Two crashes in one folder each leave only their own report.
#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>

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

// Runs the probe in folder with arguments and returns its exit code (0 when it did not end).
DWORD RunProbe(const testsupport::GameFolder& folder, const std::string& arguments) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + folder.File("crash_probe.exe") + "\" " + arguments;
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
  ASSERT_TRUE(CopyFileA(TestBinary("crash_probe.exe").c_str(),
                        folder.File("crash_probe.exe").c_str(), FALSE));
  const Crash crashes[] = {
      {"\"East West\" Rowan-31", "East West\r\nRowan-31\r\n",
       "crash_probe.exe 0001 c0000005 East West Rowan-31"},
      {"\"North South\"", "North South\r\n", "crash_probe.exe 0001 c0000005 North South"},
  };
  for (const Crash& crash : crashes) {
    SCOPED_TRACE(crash.arguments);
    folder.Remove("Log\\Mishap.txt");
    EXPECT_EQ(RunProbe(folder, crash.arguments), 0xC0000005u);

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

}  // namespace
