// A copy of the game folder (build/dist) for one end-to-end case, with some module files left
// out, in which registry_run.exe runs the registry's start-up.
#pragma once

#include <string>
#include <vector>

#include "tests/host/DebuggedRun.h"

struct RegistryOutcome : RunOutcome {
  std::vector<std::string> trace;   // trace.log: every line the trace service received
  std::vector<std::string> report;  // report.txt of registry_run
};

// Fills a fresh folder named name with the game folder's module files, settings and Data,
// except the files in leftOut, and registry_run.exe. Returns its Windows path.
std::string PrepareFolder(const std::string& name, const std::vector<std::string>& leftOut);

RegistryOutcome RunRegistry(const std::string& folder, const std::string& options);

// The start-up lines of a trace: those beginning with "Start " or "Finish ", and the sound
// step's failure line.
std::vector<std::string> StepLines(const std::vector<std::string>& trace);

// Every Start/Finish line of a complete start-up, in order.
const std::vector<std::string>& AllStepLines();
