// Loads a game folder's Data through the real configuration collection and reports what the
// tables found: what a designer runs before shipping a data change.
#pragma once

#include <string>
#include <vector>

struct DataCheckOptions {
  bool lint = false;  // also record the cells the readers take only in part (tables/lint)
};

struct DataCheckResult {
  bool folderFound = false;               // the game folder could be entered
  bool dataFound = false;                 // it holds a Data folder
  bool loaded = false;                    // LoadAll succeeded
  std::string stoppedAt;                  // the member at which LoadAll stopped ("" when loaded)
  std::vector<std::string> lines;         // every trace line written while loading, in order
  std::vector<std::string> missingFiles;  // files the tables asked for that do not exist
  std::vector<std::string> emptyFiles;    // files the tables asked for that hold no byte
  std::vector<std::string> lint;          // one described finding each (options.lint only)
};

// Runs LoadAll with the working directory set to gameFolder (the folder that holds Data\),
// restoring the previous working directory afterwards. A folder that cannot be entered, or one
// without Data, is not loaded (folderFound, dataFound say which).
DataCheckResult CheckDataFolder(const char* gameFolder, const DataCheckOptions& options = {});
