/*
 * Starts the probe under RunDebugged in a work folder of its own, then gathers the report file and
 * the debugger's findings into one outcome. The folder is removed at the end, so the files have to
 * be read first. The module log is split at the "probe end" line that the probe records after its
 * last operation.
 */
#include "tests/host/ProbeRun.h"

#include <windows.h>

#include <atomic>

#include "tests/support/GameFolder.h"

namespace {

std::string FreshWorkFolder() {
  static std::atomic<int> counter{0};
  const std::string runs = WindowsPath(ZO_HOST_RUNS_DIR);
  // The process id separates test programs running side by side, the counter the runs within one.
  const std::string folder =
      runs + "\\run" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(counter++);
  CreateDirectoryA(runs.c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  DeleteFileA((folder + "\\report.txt").c_str());
  return folder;
}

}  // namespace

std::string DoublesFolder(const std::string& fault) {
  return WindowsPath(ZO_HOST_DOUBLES_DIR) + "\\" + fault;
}

std::string DistFolder() { return testsupport::RecordingModulesFolder(); }

ProbeOutcome RunProbe(const std::string& module, const std::string& folder,
                      const std::vector<std::string>& operations) {
  const std::string work = FreshWorkFolder();
  const std::string report = work + "\\report.txt";
  std::string args = module + " \"" + folder + "\" \"" + report + "\"";
  for (const std::string& operation : operations) args += " " + operation;
  ProbeOutcome outcome;
  // Assigns only the RunOutcome part; the report is filled in separately below.
  static_cast<RunOutcome&>(outcome) = RunDebugged(WindowsPath(ZO_HOST_PROBE), args, work);
  outcome.report = ReadLines(report);
  DeleteFileA(report.c_str());
  DeleteFileA((work + "\\modules.log").c_str());
  RemoveDirectoryA(work.c_str());
  return outcome;
}

std::vector<std::string> BeforeEnd(const std::vector<std::string>& log) {
  return Before(log, "probe end");
}

std::vector<std::string> AfterEnd(const std::vector<std::string>& log) {
  return After(log, "probe end");
}
