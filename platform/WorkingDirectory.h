// Entering a folder for the length of a scope (the game's table paths are relative to the
// working directory).
#pragma once

#include <string>

class CWorkingDirectory {
 public:
  // Changes into folder; Entered() tells whether that worked.
  explicit CWorkingDirectory(const char* folder);
  // Returns to the directory that was current before.
  ~CWorkingDirectory();
  CWorkingDirectory(const CWorkingDirectory&) = delete;
  CWorkingDirectory& operator=(const CWorkingDirectory&) = delete;

  bool Entered() const { return m_entered; }

 private:
  std::string m_previous;
  bool m_entered = false;
};

// Changes the working directory; false on failure.
bool ChangeDirectory(const char* folder);
