#include "tests/host/ProbeRun.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "tests/support/DebuggedProcess.h"
#include "tests/support/DialogIcon.h"
#include "tests/support/Dialogs.h"

namespace {

constexpr DWORD kRunTimeoutMs = 30000;

// A Unix path of the build as Wine sees it (drive Z: is the root).
std::string WindowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string FreshWorkFolder() {
  static std::atomic<int> counter{0};
  const std::string folder = WindowsPath(ZO_HOST_RUNS_DIR) + "\\run" +
                             std::to_string(GetCurrentProcessId()) + "_" +
                             std::to_string(counter++);
  CreateDirectoryA(WindowsPath(ZO_HOST_RUNS_DIR).c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  DeleteFileA((folder + "\\report.txt").c_str());
  DeleteFileA((folder + "\\modules.log").c_str());
  return folder;
}

void PressEveryBox(testsupport::DebuggedProcess& process, std::vector<ShownBox>& boxes) {
  for (HWND dialog : testsupport::FindDialogs(process.ProcessId())) {
    Sleep(100);  // let the box lay out its text
    testsupport::MessageBoxView view = testsupport::ReadMessageBox(dialog);
    boxes.push_back(ShownBox{view.text, view.caption, testsupport::HasIcon(dialog)});
    testsupport::PressButton(dialog, IDOK);
    // Wait for this box to go before looking again.
    for (int i = 0; i < 100 && IsWindow(dialog) && IsWindowVisible(dialog); ++i) Sleep(20);
  }
}

}  // namespace

std::string DoublesFolder(const std::string& fault) {
  return WindowsPath(ZO_HOST_DOUBLES_DIR) + "\\" + fault;
}

std::string DistFolder() { return WindowsPath(ZO_DIST_DIR); }

ProbeOutcome RunProbe(const std::string& module, const std::string& folder,
                      const std::vector<std::string>& operations) {
  const std::string work = FreshWorkFolder();
  const std::string report = work + "\\report.txt";
  const std::string moduleLog = work + "\\modules.log";
  SetEnvironmentVariableA("ZO_MODULE_LOG", moduleLog.c_str());
  std::string args = module + " \"" + folder + "\" \"" + report + "\"";
  for (const std::string& operation : operations) args += " " + operation;

  ProbeOutcome outcome;
  testsupport::DebuggedProcess process;
  if (!process.Start(WindowsPath(ZO_HOST_PROBE), args, work)) return outcome;
  const DWORD start = GetTickCount();
  while (!process.WaitForExit(50) && GetTickCount() - start < kRunTimeoutMs)
    PressEveryBox(process, outcome.boxes);
  if (!process.Exited()) process.Kill();
  outcome.exited = process.Exited();
  outcome.exitCode = process.ExitCode();
  outcome.debug = process.DebugStrings();
  outcome.report = ReadLines(report);
  outcome.moduleLog = ReadLines(moduleLog);
  SetEnvironmentVariableA("ZO_MODULE_LOG", nullptr);
  return outcome;
}

std::string SystemText(unsigned long code) {
  char* message = nullptr;
  FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&message), 0, nullptr);
  std::string text = message != nullptr ? message : "";
  if (message != nullptr) LocalFree(message);
  return text;
}

std::vector<std::string> BeforeEnd(const std::vector<std::string>& log) {
  auto end = std::find(log.begin(), log.end(), "probe end");
  return std::vector<std::string>(log.begin(), end);
}

std::vector<std::string> AfterEnd(const std::vector<std::string>& log) {
  auto end = std::find(log.begin(), log.end(), "probe end");
  return end == log.end() ? std::vector<std::string>{}
                          : std::vector<std::string>(end + 1, log.end());
}
