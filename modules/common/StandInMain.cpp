// The entry point of the stand-ins' test builds: records when the program loads and unloads the
// module (not at process end), so tests see a library being reloaded. The shipped stand-ins
// keep the runtime's default entry point.
#include <windows.h>

#include "modules/common/StandIn.h"

namespace {

// The module's file name without folder and extension ("Herald" for ...\Herald.dll).
void ModuleName(HINSTANCE module, char* name, DWORD size) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(module, path, sizeof path);
  if (length == 0 || length >= sizeof path) {
    lstrcpynA(name, "?", size);
    return;
  }
  const char* base = path;
  for (const char* c = path; *c != '\0'; ++c)
    if (*c == '\\' || *c == '/') base = c + 1;
  lstrcpynA(name, base, size);
  for (char* c = name; *c != '\0'; ++c)
    if (*c == '.') *c = '\0';
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID processEnding) {
  if (reason != DLL_PROCESS_ATTACH && reason != DLL_PROCESS_DETACH) return TRUE;
  if (reason == DLL_PROCESS_DETACH && processEnding != nullptr) return TRUE;
  char name[64];
  ModuleName(module, name, sizeof name);
  standin::Record("%s %s", reason == DLL_PROCESS_ATTACH ? "load" : "unload", name);
  return TRUE;
}
