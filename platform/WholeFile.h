// A whole file read into memory (Win32), for the program and the stand-ins that load a file at
// once (images, the session). Header-only, so a module including it links nothing extra.
#pragma once

#include <windows.h>

#include <vector>

// The bytes of the file at path; empty when it cannot be opened or read completely (or is empty).
template <class Byte = char>
std::vector<Byte> ReadWholeFile(const char* path) {
  static_assert(sizeof(Byte) == 1, "a byte type");
  std::vector<Byte> content;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return content;
  const DWORD size = GetFileSize(file, nullptr);
  DWORD read = 0;
  if (size != INVALID_FILE_SIZE && size > 0) {
    content.resize(size);
    if (!ReadFile(file, content.data(), size, &read, nullptr) || read != size) content.clear();
  }
  CloseHandle(file);
  return content;
}
