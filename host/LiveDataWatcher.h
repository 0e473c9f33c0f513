// The thread that watches the data folders with the system's change notification and marks
// every file changed in them (it reads no file and touches no table).
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "host/LiveDataMarks.h"

class CLiveDataWatcher {
 public:
  CLiveDataWatcher() = default;
  ~CLiveDataWatcher() { Stop(); }
  CLiveDataWatcher(const CLiveDataWatcher&) = delete;
  CLiveDataWatcher& operator=(const CLiveDataWatcher&) = delete;

  // Opens folders (relative to the working directory; each alone, not its subfolders) and
  // starts the thread, which asks for their change notifications and marks "folder\name" in
  // marks for every change. Folders that cannot be opened are left out; false when none could
  // be, or the thread did not start.
  bool Start(const std::vector<std::string>& folders, CChangeMarks& marks);
  // Ends the thread and closes the folders; nothing when not started.
  void Stop();
  bool Running() const { return m_thread != nullptr; }
  // The folders being watched.
  std::vector<std::string> Folders() const;

 private:
  struct Folder {
    std::string name;
    HANDLE handle;
    HANDLE event;
    OVERLAPPED overlapped;
    bool armed;  // a read is pending
    alignas(DWORD) char buffer[16384];
  };
  static DWORD WINAPI ThreadMain(LPVOID self);
  void Watch();
  void WatchUntilStopped();
  bool Arm(Folder& folder);
  Folder& FolderOf(HANDLE event);
  void MarkChanges(const Folder& folder, DWORD bytes);

  std::vector<std::unique_ptr<Folder>> m_folders;  // each at a fixed place: the system writes its buffer
  CChangeMarks* m_marks = nullptr;
  HANDLE m_stop = nullptr;
  HANDLE m_thread = nullptr;
};
