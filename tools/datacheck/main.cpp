// datacheck [--strict] [--lint] [--utf8] GAMEFOLDER: loads GAMEFOLDER\Data through the game's
// configuration collection and prints what the tables found (DataCheckCommand.h).
#include <cstdio>
#include <string>
#include <vector>

#include "tools/datacheck/DataCheckCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const DataCheckOutput output = RunDataCheck(args);
  std::fwrite(output.out.data(), 1, output.out.size(), stdout);
  std::fwrite(output.err.data(), 1, output.err.size(), stderr);
  return output.exitCode;
}
