/*
 * Creates a uniquely named folder under the system's temporary directory, makes it the working
 * directory, and undoes both on destruction.
 */
#include "tests/tablekeep/TestFiles.h"

#include <atomic>
#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
  static std::atomic<int> serial{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  m_path = fs::temp_directory_path() /
           ("tablekeep_" + std::to_string(stamp) + "_" + std::to_string(serial++));
  fs::create_directories(m_path);
  m_previous = fs::current_path();
  fs::current_path(m_path);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // The folder is left before it is removed, as Windows does not delete a current directory; the
  // error codes keep these calls from reporting failures by exception.
  fs::current_path(m_previous, ignored);
  fs::remove_all(m_path, ignored);
}

void ScratchDirectory::Write(const std::string& name, const std::string& bytes) const {
  const fs::path file = m_path / name;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
