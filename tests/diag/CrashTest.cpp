// A crash with the crash-dump module present: the error log, the minidump and the reporter
// started with the command line that names the program and the crash, showing its report.
#include <windows.h>

#include <gtest/gtest.h>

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

TEST(CrashReport, UnhandledExceptionWritesTheFilesAndStartsTheReporter) {
  testsupport::GameFolder folder(testsupport::DistFolder());
  const std::string probe = folder.File("crash_probe.exe");
  ASSERT_TRUE(CopyFileA(TestBinary("crash_probe.exe").c_str(), probe.c_str(), FALSE));

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + probe + "\"";
  ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                             folder.Path().c_str(), &startup, &process));
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(exitCode, 0xC0000005u);

  const std::string log = folder.Read("Errorlog.txt");
  EXPECT_NE(log.find("Unhandled exception c0000005"), std::string::npos) << log;
  EXPECT_NE(log.find("crash_probe.exe"), std::string::npos) << log;
  EXPECT_NE(log.find("East West\r\n"), std::string::npos) << log;
  EXPECT_EQ(folder.Read("Mishap.dmp").substr(0, 4), "MDMP");

  crashtest::Reporter reporter(20000);
  ASSERT_TRUE(reporter.Started());
  ASSERT_TRUE(WaitForFile(folder, "Log\\Mishap.txt", 20000));
  const std::string details = "crash_probe.exe 0001 c0000005 East West";
  EXPECT_EQ(folder.Read("Log\\Mishap.txt"),
            "Mishap.dll  \"crash_probe.exe\" \"" + details + "\"\r\n");

  const crashtest::ReporterBox shown = reporter.Close();
  EXPECT_EQ(shown.box.caption, "Mishap");
  EXPECT_EQ(shown.box.text.substr(0, shown.box.text.find("\r\n\r\n")),
            "Program: crash_probe.exe\r\nDetails: " + details);
  EXPECT_NE(shown.box.text.find("Unhandled exception c0000005"), std::string::npos)
      << shown.box.text;
  EXPECT_TRUE(shown.ended);
}

}  // namespace
