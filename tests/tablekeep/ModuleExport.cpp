// Pulls the export out of the static core into the native test module.
#include "tablekeep/TablekeepLibrary.h"

extern "C" __attribute__((visibility("default"))) void* TablekeepModuleExport() {
  return reinterpret_cast<void*>(&CreateTablekeepManager);
}
