/*
 * Runs a thread that waits on one asynchronous directory read per folder plus a stop event, and
 * turns each completed read into marks for the main thread. Start opens the folders before the
 * thread exists; from then on the thread alone issues and cancels reads and swaps handles, until
 * Stop has joined it. At intervals the thread also checks that each name still leads to the folder
 * it holds open, and reopens the folder where it does not.
 */
#include "host/LiveDataWatcher.h"

namespace {

constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_FILE_NAME |
                           FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_CREATION;

// Windows opens a directory handle only with FILE_FLAG_BACKUP_SEMANTICS, and the overlapped flag
// lets one thread wait on several folders. Sharing for delete lets other programs rename or remove
// the folder meanwhile.
HANDLE OpenFolder(const std::string& name) {
  return CreateFileA(name.c_str(), FILE_LIST_DIRECTORY,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
}

// Whether the two handles are known to be of different folders (volume and file index); a
// handle whose identity cannot be read counts as the same folder.
bool OtherFolders(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION first, second;
  if (!GetFileInformationByHandle(a, &first) || !GetFileInformationByHandle(b, &second)) return false;
  return first.dwVolumeSerialNumber != second.dwVolumeSerialNumber ||
         first.nFileIndexHigh != second.nFileIndexHigh || first.nFileIndexLow != second.nFileIndexLow;
}

// The notification's name has no terminator and its length is in bytes, so 10 bytes are 5
// characters. The first conversion call measures, the second writes; a failed measurement gives an
// empty string.
std::string Narrow(const WCHAR* text, DWORD bytes) {
  const int count = static_cast<int>(bytes / sizeof(WCHAR));
  const int size = WideCharToMultiByte(CP_ACP, 0, text, count, nullptr, 0, nullptr, nullptr);
  std::string narrow(size > 0 ? size : 0, '\0');
  if (size > 0) WideCharToMultiByte(CP_ACP, 0, text, count, &narrow[0], size, nullptr, nullptr);
  return narrow;
}

}  // namespace

// A folder that cannot be opened is skipped, so the result is true as long as one folder and the
// thread could be set up. The marks are borrowed and must outlive the thread.
bool CLiveDataWatcher::Start(const std::vector<std::string>& folders, CChangeMarks& marks) {
  if (Running()) return true;
  m_marks = &marks;
  for (const std::string& name : folders) {
    HANDLE handle = OpenFolder(name);
    if (handle == INVALID_HANDLE_VALUE) continue;
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (event == nullptr) {
      CloseHandle(handle);
      continue;
    }
    auto folder = std::make_unique<Folder>();
    folder->name = name;
    folder->handle = handle;
    folder->event = event;
    m_folders.push_back(std::move(folder));
  }
  m_stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!m_folders.empty() && m_stop != nullptr) {
    // Started after the list is complete: the thread changes the handles inside the entries but
    // neither the list nor the names, which is what lets Folders() read them without a lock.
    m_thread = CreateThread(nullptr, 0, &CLiveDataWatcher::ThreadMain, this, 0, nullptr);
  }
  if (m_thread == nullptr) Stop();
  return m_thread != nullptr;
}

std::vector<std::string> CLiveDataWatcher::Folders() const {
  std::vector<std::string> names;
  for (const std::unique_ptr<Folder>& folder : m_folders) names.push_back(folder->name);
  return names;
}

// The system writes into the folder's buffer and overlapped structure until the read ends, so both
// must stay at one address; the list holds folders by pointer for this. Subfolders are not
// covered, so each needs an entry of its own.
bool CLiveDataWatcher::Arm(Folder& folder) {
  ResetEvent(folder.event);
  ZeroMemory(&folder.overlapped, sizeof folder.overlapped);
  folder.overlapped.hEvent = folder.event;
  folder.armed = ReadDirectoryChangesW(folder.handle, folder.buffer, sizeof folder.buffer, FALSE,
                                       kChanges, nullptr, &folder.overlapped, nullptr) != 0;
  return folder.armed;
}

DWORD WINAPI CLiveDataWatcher::ThreadMain(LPVOID self) {
  static_cast<CLiveDataWatcher*>(self)->Watch();
  return 0;
}

void CLiveDataWatcher::Watch() {
  WatchUntilStopped();
  // The reads were issued by this thread: only it can cancel them, and their buffers must
  // outlive the cancellation.
  for (const std::unique_ptr<Folder>& folder : m_folders) {
    DWORD bytes = 0;
    if (folder->armed && CancelIo(folder->handle)) {
      GetOverlappedResult(folder->handle, &folder->overlapped, &bytes, TRUE);
    }
  }
}

void CLiveDataWatcher::WatchUntilStopped() {
  DWORD looked = GetTickCount();
  for (;;) {
    if (GetTickCount() - looked >= kLookEveryMs) {
      LookAgain();
      looked = GetTickCount();
    }
    // The stop event comes first because the wait reports the lowest signalled index, so stopping
    // wins over pending changes. It also shifts the folders by one: waking on index 2 means
    // folders[1].
    std::vector<HANDLE> waits{m_stop};
    std::vector<Folder*> folders;  // the folder of each wait after the first
    for (const std::unique_ptr<Folder>& folder : m_folders) {
      if (folder->handle == INVALID_HANDLE_VALUE) continue;
      if (!folder->armed && !Arm(*folder)) continue;  // tried again on the next pass
      waits.push_back(folder->event);
      folders.push_back(folder.get());
    }
    const DWORD since = GetTickCount() - looked;
    // Waits just for what is left of the interval, or not at all once it has passed, so steady
    // changes cannot put off the next look.
    const DWORD woke = WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(),
                                              FALSE, since < kLookEveryMs ? kLookEveryMs - since : 0);
    if (woke == WAIT_TIMEOUT) continue;
    // A failed wait returns a value above the valid indexes and ends the loop too, instead of
    // spinning.
    if (woke == WAIT_OBJECT_0 || woke >= WAIT_OBJECT_0 + waits.size()) return;
    Folder& folder = *folders[woke - WAIT_OBJECT_0 - 1];
    DWORD bytes = 0;
    // The read is used up; the next pass issues a new one, after MarkChanges has finished with the
    // buffer it would overwrite.
    folder.armed = false;
    if (GetOverlappedResult(folder.handle, &folder.overlapped, &bytes, FALSE)) {
      MarkChanges(folder, bytes);
    }
  }
}

// A folder whose name could not be opened stays in the list without a handle and is tried again at
// each look, so one that is deleted and later recreated is picked up again.
void CLiveDataWatcher::LookAgain() {
  for (const std::unique_ptr<Folder>& folder : m_folders) {
    HANDLE now = OpenFolder(folder->name);
    if (now != INVALID_HANDLE_VALUE && folder->handle != INVALID_HANDLE_VALUE &&
        !OtherFolders(now, folder->handle)) {
      CloseHandle(now);
      continue;
    }
    // The name names another folder or none: the watched folder's saves are no longer these
    // files (and a deleted folder goes only once no handle holds it).
    LetGo(*folder);
    if (now == INVALID_HANDLE_VALUE) continue;
    folder->handle = now;
    // Asked for its notifications before its files are listed, so no save falls between.
    Arm(*folder);
    MarkEveryFile(*folder);
  }
}

// Must run on the watcher thread, since CancelIo reaches only the calling thread's reads. The
// blocking result call holds the handle open until the system is done with the buffer.
void CLiveDataWatcher::LetGo(Folder& folder) {
  if (folder.handle == INVALID_HANDLE_VALUE) return;
  DWORD bytes = 0;
  if (folder.armed && CancelIo(folder.handle)) {
    GetOverlappedResult(folder.handle, &folder.overlapped, &bytes, TRUE);
  }
  folder.armed = false;
  CloseHandle(folder.handle);
  folder.handle = INVALID_HANDLE_VALUE;
}

// Which files differ in the new folder is unknown, so all are marked; CLiveData::BetweenFrames
// later drops those the collection does not load.
void CLiveDataWatcher::MarkEveryFile(const Folder& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder.name + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const uint32_t now = GetTickCount();
  do {
    // In a do-while, continue still evaluates the condition, so the search moves on past the
    // directory.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    m_marks->Mark(folder.name + "\\" + found.cFileName, now);
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

void CLiveDataWatcher::MarkChanges(const Folder& folder, DWORD bytes) {
  if (bytes == 0) return;  // the system's buffer overflowed: the next save is seen again
  const uint32_t now = GetTickCount();
  DWORD offset = 0;
  for (;;) {
    const auto* record = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(folder.buffer + offset);
    // A removed file or an old name leaves nothing to read. The new name of a rename is marked,
    // which catches programs that save to a temporary file and rename it.
    if (record->Action != FILE_ACTION_REMOVED && record->Action != FILE_ACTION_RENAMED_OLD_NAME) {
      m_marks->Mark(folder.name + "\\" + Narrow(record->FileName, record->FileNameLength), now);
    }
    // Offsets are relative to the current record: steps of 32 and then 40 lead to bytes 32 and 72.
    // Zero marks the last record.
    if (record->NextEntryOffset == 0 || offset + record->NextEntryOffset >= bytes) return;
    offset += record->NextEntryOffset;
  }
}

// The thread is joined before any handle is closed, because it waits on these events and cancels
// its reads on the way out. Start also calls this after a partial set-up, and a repeated call
// finds nothing left to release.
void CLiveDataWatcher::Stop() {
  if (m_stop != nullptr) SetEvent(m_stop);
  if (m_thread != nullptr) {
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    m_thread = nullptr;
  }
  for (const std::unique_ptr<Folder>& folder : m_folders) {
    if (folder->handle != INVALID_HANDLE_VALUE) CloseHandle(folder->handle);
    CloseHandle(folder->event);
  }
  m_folders.clear();
  if (m_stop != nullptr) CloseHandle(m_stop);
  m_stop = nullptr;
}
