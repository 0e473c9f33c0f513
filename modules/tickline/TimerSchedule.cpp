/*
 * Keeps timers in the order they were set and calls their sinks once their moment has come. Check
 * first collects the serials of the due timers, then looks each one up again before its call,
 * because a sink may set or kill timers and so move or remove the entries.
 */
#include "modules/tickline/TimerSchedule.h"

#include <algorithm>

#include "sdk/ITimerSink.h"

namespace {

// True when moment has come at now, on a clock that wraps at 2^32 ms.
bool HasCome(uint32_t moment, uint32_t now) { return static_cast<int32_t>(now - moment) >= 0; }

}  // namespace

bool TimerSchedule::Set(uint32_t id, ITimerSink* sink, uint32_t intervalMs, const char* name,
                        uint32_t now) {
  if (sink == nullptr) return false;
  Kill(id, sink);
  m_Timers.push_back(
      Timer{id, sink, intervalMs, now + intervalMs, m_NextSerial++, name != nullptr ? name : ""});
  return true;
}

void TimerSchedule::Kill(uint32_t id, ITimerSink* sink) {
  m_Timers.erase(std::remove_if(m_Timers.begin(), m_Timers.end(),
                                [&](const Timer& t) { return t.id == id && t.sink == sink; }),
                 m_Timers.end());
}

TimerSchedule::Timer* TimerSchedule::FindSerial(uint64_t serial) {
  for (Timer& timer : m_Timers)
    if (timer.serial == serial) return &timer;
  return nullptr;
}

void TimerSchedule::Check(uint32_t now) {
  std::vector<uint64_t> due;
  for (const Timer& timer : m_Timers)
    if (HasCome(timer.due, now)) due.push_back(timer.serial);
  for (uint64_t serial : due) {
    Timer* timer = FindSerial(serial);
    if (timer == nullptr) continue;
    timer->due += timer->interval;
    // With interval 100 and due 1000, a check at 1030 leaves 1100, keeping the rhythm; a check at
    // 1250 finds 1100 already past and moves on to 1350, dropping the missed calls.
    if (HasCome(timer->due, now)) timer->due = now + timer->interval;
    const uint32_t id = timer->id;
    ITimerSink* sink = timer->sink;
    sink->OnTimer(id);  // may change m_Timers: nothing of timer is used after this
  }
}
