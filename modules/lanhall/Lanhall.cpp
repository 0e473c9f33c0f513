// lanhall_client_api.dll stand-in: the café gateway. It never opens a connection; it answers
// from Lanhall.ini in the working directory:
//   [Netbar]
//   Error=0           the result code (default 1: no café here)
//   Record=text       the café record copied into the result buffer (at most its size)
//   ReportSize=N      the size reported back (default: the bytes copied)
#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "sdk/ILanhall.h"

namespace {
void SettingsPath(char* out, size_t size) {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  std::snprintf(out, size, "%s\\Lanhall.ini", folder);
}
}  // namespace

extern "C" __declspec(dllexport) int LANHALL_api_req_netbar_lv(int code, int port,
                                                               const char* gateway, char* result,
                                                               int* resultSize, char* second,
                                                               int secondSize) {
  if (result == nullptr || resultSize == nullptr || *resultSize <= 0) return 2;
  char path[MAX_PATH + 16];
  SettingsPath(path, sizeof path);
  const int error = static_cast<int>(GetPrivateProfileIntA("Netbar", "Error", 1, path));
  if (error != 0) return error;
  char record[4096] = {};
  GetPrivateProfileStringA("Netbar", "Record", "", record, sizeof record, path);
  const int copied = static_cast<int>(
      std::min<size_t>(std::strlen(record), static_cast<size_t>(*resultSize)));
  std::memcpy(result, record, static_cast<size_t>(copied));
  *resultSize = static_cast<int>(GetPrivateProfileIntA("Netbar", "ReportSize", copied, path));
  return 0;
}

static_assert(std::is_same<decltype(&LANHALL_api_req_netbar_lv), LanhallRequestFn>::value,
              "export signature");
