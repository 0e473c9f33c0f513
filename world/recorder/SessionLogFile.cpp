/*
 * Writes a session recording to a file of its own. Open finds an unused name and writes the file
 * header, then Write adds one frame per call. A failed write is cut back to the last good length,
 * and the file is closed, so later calls to Write return false.
 */
#include "world/recorder/SessionLogFile.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

CSessionLogFile::~CSessionLogFile() { Close(); }

void CSessionLogFile::Close() {
  if (m_File != nullptr) CloseHandle(m_File);
  m_File = nullptr;
}

bool CSessionLogFile::Open(const char* folder) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return Open(folder, now);
}

bool CSessionLogFile::Open(const char* folder, const SYSTEMTIME& start) {
  // Another run started in the same second (copies of the game run side by side) keeps its
  // file: this one takes the next free number.
  HANDLE file = INVALID_HANDLE_VALUE;
  // CREATE_NEW never opens an existing file. Only a taken name leads to the next number; any other
  // error, such as a missing folder, ends the search.
  for (unsigned number = 1; number <= kMaxNumber && file == INVALID_HANDLE_VALUE; ++number) {
    Name(folder, start, number);
    file = CreateFileA(m_Name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) return false;
  m_File = file;
  m_Length = 0;
  m_Frame.reset(new uint8_t[kRecordFrameHeadSize + kRecordMaxBody]);
  if (WriteOut(kRecordFileHeader, sizeof kRecordFileHeader)) return true;
  Close();
  DeleteFileA(m_Name);  // not even its header: no recording to keep
  return false;
}

// A start on 5 March at 14:07:09 gives session_0305140709.zos, and number 2 gives
// session_0305140709_2.zos.
void CSessionLogFile::Name(const char* folder, const SYSTEMTIME& start, unsigned number) {
  char suffix[16] = "";
  if (number > 1) std::snprintf(suffix, sizeof suffix, "_%u", number);
  std::snprintf(m_Name, sizeof m_Name, "%s\\session_%02u%02u%02u%02u%02u%s.zos", folder,
                static_cast<unsigned>(start.wMonth), static_cast<unsigned>(start.wDay),
                static_cast<unsigned>(start.wHour), static_cast<unsigned>(start.wMinute),
                static_cast<unsigned>(start.wSecond), suffix);
}

bool CSessionLogFile::Write(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
                            uint32_t length) {
  if (m_File == nullptr || length > kRecordMaxBody) return false;
  // Head and body are joined in the buffer made by Open, so that a frame goes out in one write.
  std::memcpy(m_Frame.get(), head, sizeof head);
  if (length > 0) std::memcpy(m_Frame.get() + sizeof head, body, length);
  if (WriteOut(m_Frame.get(), static_cast<uint32_t>(sizeof head + length))) return true;
  Close();
  return false;
}

bool CSessionLogFile::WriteOut(const void* bytes, uint32_t size) {
  DWORD written = 0;
  if (WriteFile(m_File, bytes, size, &written, nullptr) && written == size) {
    m_Length += size;
    return true;
  }
  // m_Length counts complete writes only, so cutting the file there removes a partly written
  // frame.
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(m_Length);
  if (SetFilePointerEx(m_File, end, nullptr, FILE_BEGIN)) SetEndOfFile(m_File);
  return false;
}
