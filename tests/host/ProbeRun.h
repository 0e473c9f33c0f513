// Runs the module probe (host_probe.exe, one helper in a process of its own) in a fresh work
// folder and reads back its report with everything RunDebugged collects.
#pragma once

#include <string>
#include <vector>

#include "tests/host/DebuggedRun.h"

struct ProbeOutcome : RunOutcome {
  std::vector<std::string> report;  // the probe's report lines
};

// Where the module files of a case come from.
std::string DoublesFolder(const std::string& fault);  // "missing", "noexport", "zero", ...
std::string DistFolder();  // the game folder's modules, the stand-ins in their recording build

ProbeOutcome RunProbe(const std::string& module, const std::string& folder,
                      const std::vector<std::string>& operations);

// The module log before "probe end" (what the operations did) and after it (the exit).
std::vector<std::string> BeforeEnd(const std::vector<std::string>& log);
std::vector<std::string> AfterEnd(const std::vector<std::string>& log);
