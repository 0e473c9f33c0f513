/*
 * Reads the launch settings through the Windows profile functions, which open the file on each
 * call and substitute the given default for a missing key.
 */
#include "login/LaunchSettings.h"

#include <windows.h>

const char kDefaultAutoLoginWord[] = "DexkPbsiHnmvl";
namespace {
const char kDefaultCafeGateway[] = "192.168.0.1";
}

// A value longer than size - 1 characters is cut and still terminated.
void ReadAccessCode(const char* iniPath, char* out, size_t size) {
  GetPrivateProfileStringA("Launch", "AccessCode", "", out,
                           static_cast<DWORD>(size), iniPath);
}

void ReadAutoLoginWord(const char* iniPath, char* out, size_t size) {
  GetPrivateProfileStringA("Launch", "AutoLoginWord", kDefaultAutoLoginWord, out,
                           static_cast<DWORD>(size), iniPath);
}

void ReadCafeGateway(const char* iniPath, char* out, size_t size) {
  GetPrivateProfileStringA("Launch", "CafeGateway", kDefaultCafeGateway, out,
                           static_cast<DWORD>(size), iniPath);
}
