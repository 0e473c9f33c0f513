// Runs the module probe (host_probe.exe) as its debugger: collects its debugger output,
// presses OK on every message box it shows (recording text, caption and icon), and reads back
// its report and the stand-ins' module log.
#pragma once

#include <string>
#include <vector>

struct ShownBox {
  std::string text;
  std::string caption;
  bool icon = false;
};

struct ProbeOutcome {
  bool exited = false;
  unsigned long exitCode = 0;
  std::vector<std::string> debug;  // one entry per OutputDebugStringA call
  std::vector<ShownBox> boxes;
  std::vector<std::string> report;     // the probe's report lines
  std::vector<std::string> moduleLog;  // the stand-ins' log, "probe end" included
};

// Where the module files of a case come from.
std::string DoublesFolder(const std::string& fault);  // "missing", "noexport", "zero", ...
std::string DistFolder();

// Runs host_probe.exe module folder operations... in a fresh work folder.
ProbeOutcome RunProbe(const std::string& module, const std::string& folder,
                      const std::vector<std::string>& operations);

// The system's text for an error code, as FormatMessageA gives it.
std::string SystemText(unsigned long code);
// The log lines before "probe end" (what the operations did) and after it (exit).
std::vector<std::string> BeforeEnd(const std::vector<std::string>& log);
std::vector<std::string> AfterEnd(const std::vector<std::string>& log);
