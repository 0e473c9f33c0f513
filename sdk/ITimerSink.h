// A listener of timers on the timer axis.
#pragma once

#include <cstdint>

class ITimerSink {
 public:
  // Called by ITimerAxis::CheckTimers on the main thread when timer id of this sink is due. The
  // sink may set or kill timers (its own included) from inside the call.
  virtual void OnTimer(uint32_t id) = 0;

 protected:
  ~ITimerSink() = default;
};
