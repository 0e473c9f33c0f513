// Win32 libraries reached by file name and their exports by name or ordinal: the one way the
// program's own code (launch, crash hook, login, screenshots, timer-axis clock) loads a library,
// finds an export and calls it. Module helpers of the feature modules use host/ModuleCall.h.
#pragma once

#include <windows.h>

// The typed export name (or ordinal) of module; null when module is null or lacks it.
template <class Function>
Function FindExport(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
template <class Function>
Function FindExport(HMODULE module, int ordinal) {
  return FindExport<Function>(module, MAKEINTRESOURCEA(ordinal));
}

// A library loaded for the life of the object and unloaded with it.
class CLoadedLibrary {
 public:
  explicit CLoadedLibrary(const char* file) : m_Module(LoadLibraryA(file)) {}
  ~CLoadedLibrary() {
    if (m_Module != nullptr) FreeLibrary(m_Module);
  }
  CLoadedLibrary(const CLoadedLibrary&) = delete;
  CLoadedLibrary& operator=(const CLoadedLibrary&) = delete;

  bool Loaded() const { return m_Module != nullptr; }
  // The typed export, or null while the library is not loaded or lacks it.
  template <class Function>
  Function Export(const char* name) const {
    return FindExport<Function>(m_Module, name);
  }

 private:
  HMODULE m_Module;
};
