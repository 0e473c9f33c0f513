#include "modules/common/StandIn.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "sdk/IGlobal.h"

namespace standin {

void Record(const char* format, ...) {
  char path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableA("ZO_MODULE_LOG", path, sizeof path);
  if (length == 0 || length >= sizeof path) return;
  char line[512];
  va_list args;
  va_start(args, format);
  int count = std::vsnprintf(line, sizeof line - 2, format, args);
  va_end(args);
  if (count < 0) return;
  if (count > static_cast<int>(sizeof line) - 3) count = sizeof line - 3;
  line[count++] = '\r';
  line[count++] = '\n';
  HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(count), &written, nullptr);
  CloseHandle(file);
}

int32_t RegistryMark(IGlobal* registry) {
  return registry != nullptr ? registry->GetUserValue() : -1;
}

}  // namespace standin
