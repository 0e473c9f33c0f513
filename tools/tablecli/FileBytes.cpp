/*
 * Moves whole files between disk and a string in binary mode, so line ends stay untouched.
 */
#include "tools/tablecli/FileBytes.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace tablecli {

bool ReadFileBytes(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  // Renaming onto an existing file fails on Windows.
  std::remove(path.c_str());
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace tablecli
