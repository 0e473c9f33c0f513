// The auxiliary clock of the Tickline module: one object per loaded module, never released.
#pragma once

#include <cstdint>

class ITimerAxisAux {
 public:
  // Called after power or clock changes: measures the counter and processor clock again.
  virtual void Recalibrate() = 0;
  // Processor clock in Hz, as last measured (measured on first use).
  virtual uint64_t GetCpuFrequency() = 0;

 protected:
  ~ITimerAxisAux() = default;
};

// Export of Tickline.dll: CreateTicklineAux(1) -> the module's auxiliary clock (module-owned).
using CreateTicklineAuxFn = ITimerAxisAux* (*)(int32_t version);
