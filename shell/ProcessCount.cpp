/*
 * Counts processes by walking a toolhelp snapshot and comparing bare file names, with the
 * functions looked up at run time so that a library without them yields -1.
 */
#include "shell/ProcessCount.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>

#include "platform/LoadedLibrary.h"

namespace {

using SnapshotFn = HANDLE(WINAPI*)(DWORD, DWORD);
using WalkFn = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32*);

}  // namespace

const char* ExecutableFileName(const char* path) {
  // C:\Game\a.exe gives a.exe; a name without separators comes back whole.
  const char* slash = std::strrchr(path, '\\');
  if (slash == nullptr) slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

int CountProcessesByName(const char* fileName, const char* kernelLibrary) {
  if (fileName == nullptr || kernelLibrary == nullptr) return -1;
  // Loaded for one count and unloaded on every path out.
  const CLoadedLibrary kernel(kernelLibrary);
  auto snapshot = kernel.Export<SnapshotFn>("CreateToolhelp32Snapshot");
  auto first = kernel.Export<WalkFn>("Process32First");
  auto next = kernel.Export<WalkFn>("Process32Next");
  if (snapshot == nullptr || first == nullptr || next == nullptr) return -1;

  HANDLE list = snapshot(TH32CS_SNAPPROCESS, 0);
  if (list == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  PROCESSENTRY32 entry{};
  // Process32First fails unless dwSize is set beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = first(list, &entry); more; more = next(list, &entry)) {
    // The calling process is in the snapshot too, so it is counted when its own name matches.
    if (_stricmp(ExecutableFileName(entry.szExeFile), fileName) == 0) ++count;
  }
  CloseHandle(list);
  return count;
}
