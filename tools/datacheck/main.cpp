// datacheck [--strict] GAMEFOLDER
// Loads GAMEFOLDER\Data through the game's configuration collection, prints every finding line
// and where loading stopped. Exit status: 0 loaded, 1 failed (with --strict also when any line
// was written), 2 usage.
#include <cstdio>
#include <cstring>

#include "tools/dataload/DataFolderCheck.h"

namespace {

int Usage() {
  std::fputs("usage: datacheck [--strict] GAMEFOLDER\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool strict = false;
  const char* folder = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--strict") == 0) {
      strict = true;
    } else if (folder == nullptr) {
      folder = argv[i];
    } else {
      return Usage();
    }
  }
  if (folder == nullptr) return Usage();

  const DataCheckResult result = CheckDataFolder(folder);
  for (const std::string& line : result.lines) std::printf("%s\n", line.c_str());
  if (!result.loaded) {
    std::printf("LoadAll stopped at %s (%u lines)\n", result.stoppedAt.c_str(),
                static_cast<unsigned>(result.lines.size()));
    return 1;
  }
  std::printf("LoadAll succeeded (%u lines)\n", static_cast<unsigned>(result.lines.size()));
  return strict && !result.lines.empty() ? 1 : 0;
}
