/*
 * Reads the DirectX version text from the registry and turns such a text into a release name. The
 * two functions share no state: the caller passes the text that ReadDirectXVersion stored to
 * DirectXName, which compares it with a fixed table.
 */
#include "diag/DirectXVersion.h"

#include <windows.h>

#include <cstring>

namespace {

struct DirectXRow {
  const char* registryVersion;
  const char* name;
};

const DirectXRow kReleases[] = {
    {"4.05.00.0155", "5.0"},  {"4.05.01.1721", "5.0"}, {"4.05.01.1998", "5.0"},
    {"4.06.02.0436", "6.0"},  {"4.07.00.0700", "7.0"}, {"4.07.00.0716", "7.0a"},
    {"4.08.00.0400", "8.0"},  {"4.08.01.0810", "8.1"}, {"4.08.01.0881", "8.1"},
    {"4.09.00.0900", "9.0"},  {"4.09.00.0901", "9.0a"}, {"4.09.00.0902", "9.0b"},
    {"4.09.00.0904", "9.0c"},
};

constexpr REGSAM kReadAccess = 0x20019;  // KEY_READ

}  // namespace

bool ReadDirectXVersion(char* out, size_t size) {
  if (size == 0) return false;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\DirectX", 0, kReadAccess, &key) !=
      ERROR_SUCCESS)
    return false;
  // One byte is held back for the terminator, since registry text may be stored without one. A
  // 13-byte value (12 characters and its NUL) puts the extra '\0' at index 13.
  DWORD bytes = static_cast<DWORD>(size - 1);
  const bool read = RegQueryValueExA(key, "Version", nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(out), &bytes) == ERROR_SUCCESS;
  RegCloseKey(key);
  if (!read) return false;
  out[bytes < size ? bytes : size - 1] = '\0';
  return true;
}

const char* DirectXName(const char* registryVersion) {
  for (const DirectXRow& row : kReleases)
    if (std::strcmp(row.registryVersion, registryVersion) == 0) return row.name;
  return "9.0c +";
}
