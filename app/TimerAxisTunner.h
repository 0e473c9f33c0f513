// Checks the timer axis against the wall clock once: a 3000 ms axis timer that fires more than
// 3299 ms of tick count after its start means the axis runs slow, and the auxiliary clock is
// measured again. Started by the game application when the input module refuses command 2528.
#pragma once

#include <cstdint>

#include "sdk/ITimerSink.h"

class ITimerAxis;
class ITimerAxisAux;
class ITraceHelper;

// What the tuner reads; the program's answers come from the registry and the system.
class ITunerHost {
 public:
  // Milliseconds of the system tick count.
  virtual uint32_t TickCount() = 0;
  // The registry's timer axis, or null.
  virtual ITimerAxis* TimerAxis() = 0;
  // The Tickline module's auxiliary clock, or null.
  virtual ITimerAxisAux* AuxClock() = 0;
  // Where the tuner's lines go.
  virtual ITraceHelper* Trace() = 0;

 protected:
  ~ITunerHost() = default;
};

class CTimerAxisTunner final : public ITimerSink {
 public:
  // A tuner on host (which outlives it).
  explicit CTimerAxisTunner(ITunerHost& host) : m_Host(host) {}
  CTimerAxisTunner(const CTimerAxisTunner&) = delete;
  CTimerAxisTunner& operator=(const CTimerAxisTunner&) = delete;

  // Notes the tick count and sets timer 0 of this sink on the axis, every 3000 ms.
  void Start();
  // Called by the axis: traces the elapsed tick count, recalibrates the auxiliary clock when
  // the axis ran slow, and kills timer 0 so that one Start makes one check.
  void OnTimer(uint32_t id) override;

 private:
  ITunerHost& m_Host;
  uint32_t m_dwStart = 0;
};

// The program's tuner (registry's axis, GetTickCount, FindTimerAxisAux, registry's trace).
CTimerAxisTunner& TheTimerAxisTunner();
