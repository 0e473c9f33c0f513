// The thread that watches the data folders with the system's change notification and marks
// every file changed in them (it reads no file and touches no table). It also looks every
// kLookEveryMs whether each folder's name still names the folder it watches: a folder renamed
// away, or whose name no longer opens, is let go, and a folder found in its place is watched
// from then on, with every file in it marked (its saves came unseen).
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "host/LiveDataMarks.h"

class CLiveDataWatcher {
 public:
  // How often the thread looks whether each folder's name still names the folder it watches.
  static constexpr DWORD kLookEveryMs = 500;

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
    HANDLE handle;  // INVALID_HANDLE_VALUE while no folder of that name is watched
    HANDLE event;
    OVERLAPPED overlapped;
    bool armed;  // a read is pending
    alignas(DWORD) char buffer[16384];
  };
  static DWORD WINAPI ThreadMain(LPVOID self);
  void Watch();
  void WatchUntilStopped();
  bool Arm(Folder& folder);
  // Lets go of the folders whose name names another folder or none, and watches what is
  // found in their place.
  void LookAgain();
  // Ends the folder's pending read and closes its handle.
  static void LetGo(Folder& folder);
  void MarkChanges(const Folder& folder, DWORD bytes);
  void MarkEveryFile(const Folder& folder);

  std::vector<std::unique_ptr<Folder>> m_folders;  // each at a fixed place: the system writes its buffer
  CChangeMarks* m_marks = nullptr;
  HANDLE m_stop = nullptr;
  HANDLE m_thread = nullptr;
};
