/*
 * Looks the export up afresh on each call and takes no reference on the module.
 */
#include "host/TimerAxisAux.h"

#include <windows.h>

#include "platform/LoadedLibrary.h"
#include "sdk/ITimerAxisAux.h"

ITimerAxisAux* FindTimerAxisAux() {
  auto create =
      FindExport<CreateTicklineAuxFn>(GetModuleHandleA("Tickline.dll"), "CreateTicklineAux");
  return create != nullptr ? create(1) : nullptr;
}
