// A scratch file for a test: the given bytes, grown (sparse) to size when size is larger, so
// that large files take no disk; deleted again when the object ends. Win32, header-only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace testsupport {

class ScratchFile {
 public:
  ScratchFile(const char* name, const std::string& bytes, uint64_t size) : m_Name(name) {
    HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    m_Made = bytes.empty() ||
             (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size());
    if (size > bytes.size()) {
      LARGE_INTEGER end{};
      end.QuadPart = static_cast<LONGLONG>(size);
      m_Made = m_Made && SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    }
    CloseHandle(file);
  }
  ScratchFile(const char* name, const std::string& bytes) : ScratchFile(name, bytes, 0) {}
  ~ScratchFile() { DeleteFileA(m_Name.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  bool Made() const { return m_Made; }

 private:
  std::string m_Name;
  bool m_Made = false;
};

}  // namespace testsupport
