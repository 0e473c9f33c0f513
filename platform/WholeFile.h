// A whole file read into memory (Win32), for the program and the stand-ins that load a file at
// once (images, the session). Header-only, so a module including it links nothing extra.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// The largest file ReadWholeFile reads (256 MB): far beyond any image or session of the game,
// and well inside what one allocation of a 32-bit process can get. Larger files are refused.
// A test build of the program defines ZO_WHOLE_FILE_LIMIT to read files of any size.
#ifndef ZO_WHOLE_FILE_LIMIT
#define ZO_WHOLE_FILE_LIMIT (uint64_t{256} << 20)
#endif
constexpr uint64_t kWholeFileLimit = ZO_WHOLE_FILE_LIMIT;

// The bytes of the file at path; empty when it cannot be opened or read completely, is empty,
// or is larger than kWholeFileLimit.
template <class Byte = char>
std::vector<Byte> ReadWholeFile(const char* path) {
  static_assert(sizeof(Byte) == 1, "a byte type");
  std::vector<Byte> content;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return content;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0 &&
      static_cast<uint64_t>(size.QuadPart) <= kWholeFileLimit) {
    const DWORD bytes = static_cast<DWORD>(size.QuadPart);
    DWORD read = 0;
    content.resize(bytes);
    if (!ReadFile(file, content.data(), bytes, &read, nullptr) || read != bytes) content.clear();
  }
  CloseHandle(file);
  return content;
}
