// The timer axis of the Tickline module: millisecond time on the performance counter and
// periodic timers whose sinks run from CheckTimers. Made by CreateTickline; ended with Release.
#pragma once

#include <cstdint>

class ITimerSink;

class ITimerAxis {
 public:
  // Called once per frame by the frame tick: calls OnTimer of every due timer (each at most
  // once per call) and schedules it again one interval later.
  virtual void CheckTimers() = 0;
  // Starts (or restarts) timer id of sink, due every intervalMs from now; name (copied) is for
  // diagnostics. The sink is not owned. Nonzero on success; zero for a null sink.
  virtual int32_t SetTimer(uint32_t id, ITimerSink* sink, uint32_t intervalMs, const char* name) = 0;
  // Stops timer id of sink; nothing when it does not run.
  virtual void KillTimer(uint32_t id, ITimerSink* sink) = 0;
  // Axis time in ms since the axis was made (wraps after 49.7 days).
  virtual uint32_t GetTime() = 0;
  // Called once by the timer-axis helper; the object is gone afterwards.
  virtual void Release() = 0;

 protected:
  ~ITimerAxis() = default;
};

// Export of Tickline.dll: CreateTickline(1) -> a new timer axis owned by the caller, or null.
using CreateTicklineFn = ITimerAxis* (*)(int32_t version);
