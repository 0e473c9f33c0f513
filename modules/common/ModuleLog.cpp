// The module log of the stand-ins' test builds: one line per event, appended to modules.log in
// the process's working directory (where the tests start the program).
#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "modules/common/StandIn.h"

namespace standin {

void Record(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  int count = std::vsnprintf(line, sizeof line - 2, format, args);
  va_end(args);
  if (count < 0) return;
  if (count > static_cast<int>(sizeof line) - 3) count = sizeof line - 3;
  line[count++] = '\r';
  line[count++] = '\n';
  HANDLE file = CreateFileA("modules.log", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(count), &written, nullptr);
  CloseHandle(file);
}

}  // namespace standin
