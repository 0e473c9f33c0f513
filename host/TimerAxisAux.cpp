#include "host/TimerAxisAux.h"

#include <windows.h>

#include "sdk/ITimerAxisAux.h"

ITimerAxisAux* FindTimerAxisAux() {
  HMODULE tickline = GetModuleHandleA("Tickline.dll");
  if (tickline == nullptr) return nullptr;
  auto create = reinterpret_cast<CreateTicklineAuxFn>(
      reinterpret_cast<void*>(GetProcAddress(tickline, "CreateTicklineAux")));
  return create != nullptr ? create(1) : nullptr;
}
