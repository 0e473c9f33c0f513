// The timers of one timer axis, kept against an explicit time so that the schedule does not
// depend on the clock that drives it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ITimerSink;

class TimerSchedule {
 public:
  // Starts (or restarts) timer id of sink, first due intervalMs after now. False for a null sink.
  bool Set(uint32_t id, ITimerSink* sink, uint32_t intervalMs, const char* name, uint32_t now);
  // Stops timer id of sink; nothing when it does not run.
  void Kill(uint32_t id, ITimerSink* sink);
  // Calls OnTimer of every timer due at now, each once, in the order the timers were set; a
  // timer killed or restarted by an earlier sink of the same pass is not called. A due timer
  // is next due one interval later, or one interval after now when it fell further behind.
  void Check(uint32_t now);
  size_t Count() const { return m_Timers.size(); }

 private:
  struct Timer {
    uint32_t id;
    ITimerSink* sink;
    uint32_t interval;
    uint32_t due;
    uint64_t serial;  // new on every Set: tells a restarted timer from the one found due
    std::string name;
  };
  Timer* FindSerial(uint64_t serial);

  std::vector<Timer> m_Timers;
  uint64_t m_NextSerial = 1;
};
