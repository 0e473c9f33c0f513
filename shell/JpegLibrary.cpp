#include "shell/JpegLibrary.h"

#include <windows.h>

namespace {

template <class Function>
Function Ordinal(HMODULE module, int ordinal) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
}

JpegLibraryCalls LoadJpegLibrary() {
  HMODULE module = LoadLibraryA("ijl15.dll");
  if (module == nullptr) return {};
  JpegLibraryCalls calls;
  calls.init = Ordinal<JpegInitFn>(module, kJpegInitOrdinal);
  calls.free = Ordinal<JpegFreeFn>(module, kJpegFreeOrdinal);
  calls.run = Ordinal<JpegRunFn>(module, kJpegRunOrdinal);
  if (calls.Complete()) return calls;
  FreeLibrary(module);
  return {};
}

}  // namespace

const JpegLibraryCalls& JpegLibrary() {
  static const JpegLibraryCalls calls = LoadJpegLibrary();
  return calls;
}
