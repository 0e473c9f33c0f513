/*
 * Changes the process-wide working directory, with a scope object that remembers the old one and
 * restores it.
 */
#include "platform/WorkingDirectory.h"

#ifdef _WIN32
#include <direct.h>
#else
#include <unistd.h>
#endif

#include "platform/Platform.h"

bool ChangeDirectory(const char* folder) {
  if (folder == nullptr) return false;
#ifdef _WIN32
  return _chdir(folder) == 0;
#else
  return chdir(folder) == 0;
#endif
}

CWorkingDirectory::CWorkingDirectory(const char* folder) {
  char previous[4096];
  // Without a path to return to, folder is never entered and the destructor does nothing.
  if (!platform::CurrentDirectory(previous, sizeof previous)) return;
  m_previous = previous;
  m_entered = ChangeDirectory(folder);
}

CWorkingDirectory::~CWorkingDirectory() {
  if (m_entered) ChangeDirectory(m_previous.c_str());
}
