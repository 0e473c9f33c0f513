/*
 * Builds a throwaway copy of the game folder, runs registry_run.exe inside it under the debugger
 * helper and reads back the two text files the run leaves there. A folder has to be prepared
 * before it is run, because the program and both files live in it. The tests then filter the trace
 * down to its start-up lines and compare them with the complete list or a leading part of it.
 */
#include "tests/host_e2e/RegistryFolder.h"

#include <windows.h>

#include <algorithm>

#include "tests/support/GameFolder.h"

std::string PrepareFolder(const std::string& name, const std::vector<std::string>& leftOut) {
  const std::string runs = WindowsPath(ZO_E2E_RUNS_DIR);
  CreateDirectoryA(runs.c_str(), nullptr);
  const std::string folder = runs + "\\" + name;
  // A module file kept from an earlier run would defeat leftOut, so the old folder goes first.
  testsupport::RemoveFolder(folder);
  // The registry runs in registry_run.exe, not in the game's program.
  testsupport::CopyFolder(WindowsPath(ZO_DIST_DIR), folder, true, [&](const std::string& name) {
    // The filter returns true for a name to leave out. The size check comes first because substr
    // throws when its start lies past the end, as it would for a three-letter name.
    const bool program = name.size() >= 4 && name.substr(name.size() - 4) == ".exe";
    return name == "Log" || program ||
           std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end();
  });
  // Copied separately, since the filter above drops every name ending in .exe.
  CopyFileA(WindowsPath(ZO_REGISTRY_RUN).c_str(), (folder + "\\registry_run.exe").c_str(), FALSE);
  return folder;
}

RegistryOutcome RunRegistry(const std::string& folder, const std::string& options) {
  RegistryOutcome outcome;
  // Fills only the RunOutcome part; trace and report are read from the folder once the run is
  // over.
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
  // The texts are compared exactly, so pairs whose names differ, such as m_SkillHelper and
  // g_SkillHelper, must stay as they are. Being static, the list is one object for all calls,
  // which lets a caller combine iterators from two calls.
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
