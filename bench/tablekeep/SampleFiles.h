// Game-like table files for the benchmark: short numeric cells, a fixed number of columns.
#pragma once

#include <string>

namespace bench {

struct SampleFile {
  std::string csvPath;
  std::string csePath;
  std::string csvText;  // the CSV bytes, LF line ends
  std::string cseText;  // the unscrambled CSE text, CR LF line ends
};

// Writes (once per run) a CSV and a CSE file of about megabytes MB with columns columns into
// directory and returns their paths and texts.
SampleFile MakeSampleFile(const std::string& directory, int megabytes, int columns);

}  // namespace bench
