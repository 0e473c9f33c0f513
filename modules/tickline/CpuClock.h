// The processor clock, measured against the performance counter: the auxiliary clock of the
// module (one object, never released).
#pragma once

#include <cstdint>

#include "sdk/ITimerAxisAux.h"

class CpuClock final : public ITimerAxisAux {
 public:
  void Recalibrate() override;
  uint64_t GetCpuFrequency() override;

 private:
  uint64_t m_Frequency = 0;  // 0 until measured
};

// The module's auxiliary clock.
CpuClock& TheCpuClock();
