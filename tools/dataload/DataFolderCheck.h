// Loads a game folder's Data through the real configuration collection and reports what the
// tables found: what a designer runs before shipping a data change.
#pragma once

#include <string>
#include <vector>

struct DataCheckResult {
  bool loaded = false;               // LoadAll succeeded
  std::string stoppedAt;             // the member at which LoadAll stopped ("" when loaded)
  std::vector<std::string> lines;    // every trace line written while loading, in order
};

// Runs LoadAll with the working directory set to gameFolder (the folder that holds Data\),
// restoring the previous working directory afterwards. A folder that cannot be entered gives
// a result with loaded false and stoppedAt "(folder)".
DataCheckResult CheckDataFolder(const char* gameFolder);
