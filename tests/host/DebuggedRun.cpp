/*
 * Runs a program under the test debugger, looks for its message boxes between short waits and
 * presses OK on them, then gathers exit state, debugger strings, boxes and module log into one
 * RunOutcome. The module log is deleted before the start and read after the wait loop and any
 * kill, so that lines of an earlier run are not taken for this one's. The helpers for paths, text
 * files and line lists share no state.
 */
#include "tests/host/DebuggedRun.h"

#include <windows.h>

#include <algorithm>
#include <fstream>

#include "tests/support/DebuggedProcess.h"
#include "tests/support/DialogIcon.h"
#include "tests/support/Dialogs.h"
#include "tests/support/GameFolder.h"

namespace {

constexpr DWORD kRunTimeoutMs = 60000;

void PressEveryBox(testsupport::DebuggedProcess& process, std::vector<ShownBox>& boxes) {
  for (HWND dialog : testsupport::FindDialogs(process.ProcessId())) {
    Sleep(100);  // let the box lay out its text
    testsupport::MessageBoxView view = testsupport::ReadMessageBox(dialog);
    boxes.push_back(ShownBox{view.text, view.caption, testsupport::HasIcon(dialog)});
    testsupport::PressButton(dialog, IDOK);
    // Gives the box up to about 2 s (100 times 20 ms) to go; one still up at the next poll would
    // be recorded twice.
    for (int i = 0; i < 100 && IsWindow(dialog) && IsWindowVisible(dialog); ++i) Sleep(20);
  }
}

}  // namespace

RunOutcome RunDebugged(const std::string& exe, const std::string& args,
                       const std::string& workDir) {
  const std::string moduleLog = workDir + "\\modules.log";
  DeleteFileA(moduleLog.c_str());
  testsupport::UseRecordingModules(workDir);
  RunOutcome outcome;
  testsupport::DebuggedProcess process;
  const bool started = process.Start(exe, args, workDir);
  // The defaults go back here: exited false with exitCode 0, so a caller has to check exited
  // first.
  if (!started) return outcome;
  const DWORD start = GetTickCount();
  while (!process.WaitForExit(50) && GetTickCount() - start < kRunTimeoutMs)
    PressEveryBox(process, outcome.boxes);
  if (!process.Exited()) process.Kill();
  outcome.exited = process.Exited();
  outcome.exitCode = process.ExitCode();
  outcome.debug = process.DebugStrings();
  outcome.moduleLog = ReadLines(moduleLog);
  return outcome;
}

std::string WindowsPath(std::string unixPath) {
  std::replace(unixPath.begin(), unixPath.end(), '/', '\\');
  return "Z:" + unixPath;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Binary mode keeps the '\r' of a CRLF line, so "a\r\n" arrives as "a\r" and is cut to "a".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string SystemText(unsigned long code) {
  char* message = nullptr;
  FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&message), 0, nullptr);
  // A failed call leaves message null, which gives an empty text.
  std::string text = message != nullptr ? message : "";
  if (message != nullptr) LocalFree(message);
  return text;
}

std::vector<std::string> Before(const std::vector<std::string>& log, const std::string& mark) {
  // Without mark in the log this is the whole log, whereas After gives an empty list.
  return std::vector<std::string>(log.begin(), std::find(log.begin(), log.end(), mark));
}

std::vector<std::string> After(const std::vector<std::string>& log, const std::string& mark) {
  auto found = std::find(log.begin(), log.end(), mark);
  return found == log.end() ? std::vector<std::string>{}
                            : std::vector<std::string>(found + 1, log.end());
}
