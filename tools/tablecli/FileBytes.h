// Whole-file reads and writes for the tool.
#pragma once

#include <string>

namespace tablecli {

bool ReadFileBytes(const std::string& path, std::string* bytes);
// Writes through a temporary file renamed into place, so a failed run leaves no half file.
bool WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace tablecli
