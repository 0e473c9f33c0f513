#include "host/LiveDataWatcher.h"

namespace {

constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_FILE_NAME |
                           FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_CREATION;

std::string Narrow(const WCHAR* text, DWORD bytes) {
  const int count = static_cast<int>(bytes / sizeof(WCHAR));
  const int size = WideCharToMultiByte(CP_ACP, 0, text, count, nullptr, 0, nullptr, nullptr);
  std::string narrow(size > 0 ? size : 0, '\0');
  if (size > 0) WideCharToMultiByte(CP_ACP, 0, text, count, &narrow[0], size, nullptr, nullptr);
  return narrow;
}

}  // namespace

bool CLiveDataWatcher::Start(const std::vector<std::string>& folders, CChangeMarks& marks) {
  if (Running()) return true;
  m_marks = &marks;
  for (const std::string& name : folders) {
    HANDLE handle = CreateFileA(name.c_str(), FILE_LIST_DIRECTORY,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                                nullptr);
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
  std::vector<HANDLE> waits;
  waits.push_back(m_stop);
  for (const std::unique_ptr<Folder>& folder : m_folders) {
    if (Arm(*folder)) waits.push_back(folder->event);
  }
  for (;;) {
    const DWORD woke = WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(),
                                              FALSE, INFINITE);
    if (woke == WAIT_OBJECT_0 || woke >= WAIT_OBJECT_0 + waits.size()) return;
    Folder& folder = FolderOf(waits[woke - WAIT_OBJECT_0]);
    DWORD bytes = 0;
    folder.armed = false;
    if (GetOverlappedResult(folder.handle, &folder.overlapped, &bytes, FALSE)) {
      MarkChanges(folder, bytes);
    }
    if (!Arm(folder)) return;
  }
}

CLiveDataWatcher::Folder& CLiveDataWatcher::FolderOf(HANDLE event) {
  for (const std::unique_ptr<Folder>& folder : m_folders) {
    if (folder->event == event) return *folder;
  }
  return *m_folders.front();  // every event waited for is a folder's
}

void CLiveDataWatcher::MarkChanges(const Folder& folder, DWORD bytes) {
  if (bytes == 0) return;  // the system's buffer overflowed: the next save is seen again
  const uint32_t now = GetTickCount();
  DWORD offset = 0;
  for (;;) {
    const auto* record = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(folder.buffer + offset);
    if (record->Action != FILE_ACTION_REMOVED && record->Action != FILE_ACTION_RENAMED_OLD_NAME) {
      m_marks->Mark(folder.name + "\\" + Narrow(record->FileName, record->FileNameLength), now);
    }
    if (record->NextEntryOffset == 0 || offset + record->NextEntryOffset >= bytes) return;
    offset += record->NextEntryOffset;
  }
}

void CLiveDataWatcher::Stop() {
  if (m_stop != nullptr) SetEvent(m_stop);
  if (m_thread != nullptr) {
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    m_thread = nullptr;
  }
  for (const std::unique_ptr<Folder>& folder : m_folders) {
    CloseHandle(folder->handle);
    CloseHandle(folder->event);
  }
  m_folders.clear();
  if (m_stop != nullptr) CloseHandle(m_stop);
  m_stop = nullptr;
}
