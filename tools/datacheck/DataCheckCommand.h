// The data checker's command line, apart from the process so that tests run it with a table of
// argument lists: datacheck [--strict] [--lint] [--utf8] GAMEFOLDER.
#pragma once

#include <string>
#include <vector>

struct DataCheckOutput {
  int exitCode = 0;  // 0 loaded (and clean as asked), 1 the data failed, 2 bad usage
  std::string out;   // what goes to standard output
  std::string err;   // what goes to standard error
};

// Runs the checker for args (the program name excluded).
DataCheckOutput RunDataCheck(const std::vector<std::string>& args);
