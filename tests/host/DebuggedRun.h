// Runs a test program as its debugger: collects its debugger output, presses OK on every
// message box it shows (recording text, caption and icon) and waits for its end. The stand-ins
// in the work folder are replaced by their recording test builds first, so the stand-ins it
// loads record into the work folder's module log.
#pragma once

#include <string>
#include <vector>

struct ShownBox {
  std::string text;
  std::string caption;
  bool icon = false;
};

struct RunOutcome {
  bool exited = false;
  unsigned long exitCode = 0;
  std::vector<std::string> debug;      // one entry per OutputDebugStringA call
  std::vector<ShownBox> boxes;         // in the order they were shown
  std::vector<std::string> moduleLog;  // the stand-ins' log of the run
};

// Runs exe with args in workDir; the stand-ins record into workDir\modules.log.
RunOutcome RunDebugged(const std::string& exe, const std::string& args, const std::string& workDir);

// A Unix path of the build as Wine sees it (drive Z: is the root).
std::string WindowsPath(std::string unixPath);
// The lines of a text file without their line ends; empty when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);
// The system's text for an error code, as FormatMessageA gives it.
std::string SystemText(unsigned long code);
// The lines of log before the first line equal to mark, and those after it.
std::vector<std::string> Before(const std::vector<std::string>& log, const std::string& mark);
std::vector<std::string> After(const std::vector<std::string>& log, const std::string& mark);
