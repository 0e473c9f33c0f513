// How each file stood (size and last write time) when live data last looked at it before a
// reload: a change notice that comes after the reload for a file that still stands so is a late
// notice of the save already taken (a save raises several, and a busy machine hands them over
// late), and reloads nothing. A save of the same bytes again changes the write time and is
// reloaded. Main thread.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CFileStamps {
 public:
  // Whether path stands otherwise than at the last look (always for a first look, or a file
  // that cannot be read: its reload says so); remembers how it stands now. Paths differing
  // only in letter case are one file.
  bool ChangedSinceLastLook(const std::string& path);
  // Forgets how path stood: its next look counts as changed.
  void Forget(const std::string& path);

 private:
  struct Stamp {
    std::string path;
    DWORD sizeHigh, sizeLow;
    FILETIME written;
  };
  // The stamp of path, letter case aside, or the end.
  std::vector<Stamp>::iterator Find(const std::string& path);

  std::vector<Stamp> m_stamps;
};
