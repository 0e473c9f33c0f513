// Platform seam of the portable core (tablekeep, tables, the Depot script reader, the trace
// wrapper): the few operating-system calls they need, header-only so that a library including
// it links against nothing extra. Win32 is the product; POSIX serves the native test builds.
#pragma once

#include <cstdint>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>
#include <cstdio>
#endif

namespace platform {

// Writes text to the debugger output (OutputDebugStringA on Windows, stderr elsewhere).
inline void DebugOutput(const char* text) {
#ifdef _WIN32
  OutputDebugStringA(text);
#else
  std::fputs(text, stderr);
#endif
}

// Milliseconds since an arbitrary start, wrapping like GetTickCount.
inline uint32_t TickCount() {
#ifdef _WIN32
  return GetTickCount();
#else
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(ts.tv_sec * 1000u + ts.tv_nsec / 1000000u);
#endif
}

// Copies the working directory into buffer (at most size bytes, NUL-terminated); false on failure.
inline bool CurrentDirectory(char* buffer, uint32_t size) {
  if (buffer == nullptr || size == 0) return false;
#ifdef _WIN32
  const DWORD n = GetCurrentDirectoryA(size, buffer);
  if (n == 0 || n >= size) { buffer[0] = '\0'; return false; }
  return true;
#else
  if (getcwd(buffer, size) == nullptr) { buffer[0] = '\0'; return false; }
  return true;
#endif
}

using ModuleHandle = void*;

// Loads a library by file name; null on failure. The caller unloads it with UnloadModule.
inline ModuleHandle LoadModule(const char* file) {
#ifdef _WIN32
  return reinterpret_cast<ModuleHandle>(LoadLibraryA(file));
#else
  return dlopen(file, RTLD_NOW | RTLD_LOCAL);
#endif
}

// Looks up an exported symbol; null when absent.
inline void* ModuleSymbol(ModuleHandle module, const char* name) {
  if (module == nullptr) return nullptr;
#ifdef _WIN32
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
#else
  return dlsym(module, name);
#endif
}

inline void UnloadModule(ModuleHandle module) {
  if (module == nullptr) return;
#ifdef _WIN32
  FreeLibrary(static_cast<HMODULE>(module));
#else
  dlclose(module);
#endif
}

}  // namespace platform
