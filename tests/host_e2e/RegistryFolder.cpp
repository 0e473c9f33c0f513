#include "tests/host_e2e/RegistryFolder.h"

#include <windows.h>

#include <algorithm>

namespace {

void CopyTree(const std::string& from, const std::string& to,
              const std::vector<std::string>& leftOut) {
  CreateDirectoryA(to.c_str(), nullptr);
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((from + "\\*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = entry.cFileName;
    if (name == "." || name == ".." || name == "Log") continue;
    if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) continue;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      CopyTree(from + "\\" + name, to + "\\" + name, leftOut);
    } else if (name.size() < 4 || name.substr(name.size() - 4) != ".exe") {
      CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE);
    }
  } while (FindNextFileA(find, &entry));
  FindClose(find);
}

void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = entry.cFileName;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "\\" + name;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      RemoveTree(path);
    else
      DeleteFileA(path.c_str());
  } while (FindNextFileA(find, &entry));
  FindClose(find);
  RemoveDirectoryA(folder.c_str());
}

}  // namespace

std::string PrepareFolder(const std::string& name, const std::vector<std::string>& leftOut) {
  const std::string runs = WindowsPath(ZO_E2E_RUNS_DIR);
  CreateDirectoryA(runs.c_str(), nullptr);
  const std::string folder = runs + "\\" + name;
  RemoveTree(folder);
  CopyTree(WindowsPath(ZO_DIST_DIR), folder, leftOut);
  CopyFileA(WindowsPath(ZO_REGISTRY_RUN).c_str(), (folder + "\\registry_run.exe").c_str(), FALSE);
  return folder;
}

RegistryOutcome RunRegistry(const std::string& folder, const std::string& options) {
  RegistryOutcome outcome;
  static_cast<RunOutcome&>(outcome) = RunDebugged(folder + "\\registry_run.exe", options, folder);
  outcome.trace = ReadLines(folder + "\\trace.log");
  outcome.report = ReadLines(folder + "\\report.txt");
  return outcome;
}

std::vector<std::string> StepLines(const std::vector<std::string>& trace) {
  std::vector<std::string> steps;
  for (const std::string& line : trace)
    if (line.rfind("Start ", 0) == 0 || line.rfind("Finish ", 0) == 0 ||
        line == "Create sound system Failed!")
      steps.push_back(line);
  return steps;
}

const std::vector<std::string>& AllStepLines() {
  static const std::vector<std::string> lines = {
      "Start m_TimerAxisHelper.Create",
      "Finish m_TimerAxisHelper.Create",
      "Start m_ResMgrHelper.Create",
      "Finish m_ResMgrHelper.Create",
      "Start TablekeepManagerHelper.Create",
      "Finish TablekeepManagerHelper.Create",
      "Start m_EventServerHelper.Create",
      "Finish EventServerHelper.Create",
      "Start m_SkillHelper.Create",
      "Finish g_SkillHelper.Create",
      "Start load all script",
      "Finish load all script",
      "Start item factory Create",
      "Finish item factory Create",
      "Start thing factory Create",
      "Finish thing factory Create",
      "Start Cold Timer system Create",
      "Finish Cold Timer system Create",
      "Start sound system Create",
      "Finish sound system Create",
      "Start pk system Create",
      "Finish pk system Create",
      "Start state system Create",
      "Finish state system Create",
      "Start effect factory Create",
      "Finish effect factory Create",
      "Start medicine client Create",
      "Finish medicine client Create",
      "Start work skill system Create",
      "Finish work skill system Create",
      "Start keyword filter Create",
      "Finish keyword filter Create",
  };
  return lines;
}
