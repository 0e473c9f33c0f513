/*
 * Loads the library on the first call and caches the result, failure included, so a missing
 * library is not looked for again.
 */
#include "shell/JpegLibrary.h"

#include <windows.h>

#include "platform/LoadedLibrary.h"

namespace {

JpegLibraryCalls LoadJpegLibrary() {
  HMODULE module = LoadLibraryA("ijl15.dll");
  if (module == nullptr) return {};
  JpegLibraryCalls calls;
  calls.init = FindExport<JpegInitFn>(module, kJpegInitOrdinal);
  calls.free = FindExport<JpegFreeFn>(module, kJpegFreeOrdinal);
  calls.run = FindExport<JpegRunFn>(module, kJpegRunOrdinal);
  if (calls.Complete()) return calls;
  // A partial set is not handed out: the module is released and the caller gets three nulls.
  FreeLibrary(module);
  return {};
}

}  // namespace

const JpegLibraryCalls& JpegLibrary() {
  static const JpegLibraryCalls calls = LoadJpegLibrary();
  return calls;
}
