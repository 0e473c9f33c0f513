/*
 * Times one axis timer by the system tick count: Start notes the tick and sets the timer, and
 * OnTimer compares, recalibrates if the axis was late and ends the timer. Clock, axis and trace
 * are all reached through ITunerHost.
 */
#include "app/TimerAxisTunner.h"

#include <windows.h>

#include "diag/TraceHelper.h"
#include "host/Global.h"
#include "host/TimerAxisAux.h"
#include "sdk/ITimerAxis.h"
#include "sdk/ITimerAxisAux.h"

namespace {

constexpr uint32_t kTunerTimerId = 0;
constexpr uint32_t kTunerIntervalMs = 3000;
// More wall time than this between start and the timer means the axis runs slow.
constexpr uint32_t kSlowAxisMs = 3299;

class CProgramTunerHost final : public ITunerHost {
 public:
  uint32_t TickCount() override { return GetTickCount(); }
  ITimerAxis* TimerAxis() override { return TheGlobal().TimerAxis(); }
  ITimerAxisAux* AuxClock() override { return FindTimerAxisAux(); }
  ITraceHelper* Trace() override { return TheGlobal().Trace(); }
};

}  // namespace

void CTimerAxisTunner::Start() {
  m_dwStart = m_Host.TickCount();
  if (ITimerAxis* axis = m_Host.TimerAxis())
    axis->SetTimer(kTunerTimerId, this, kTunerIntervalMs, "CTimerAxisTunner::Start");
}

void CTimerAxisTunner::OnTimer(uint32_t) {
  const uint32_t dwNow = m_Host.TickCount();
  LogMessage(m_Host.Trace(), "dwNow - m_dwStart = %d", static_cast<int32_t>(dwNow - m_dwStart));
  // The first test skips the check when the tick count wrapped since Start. A difference of 3299
  // still counts as on time; 3300 recalibrates.
  if (m_dwStart < dwNow && dwNow - m_dwStart > kSlowAxisMs) {
    if (ITimerAxisAux* aux = m_Host.AuxClock()) {
      aux->Recalibrate();
      LogMessage(m_Host.Trace(), "%s", "奥术射击");
    }
  }
  if (ITimerAxis* axis = m_Host.TimerAxis()) axis->KillTimer(kTunerTimerId, this);
}

CTimerAxisTunner& TheTimerAxisTunner() {
  // Constructed before the tuner and so destroyed after it, which keeps the tuner's reference
  // valid.
  static CProgramTunerHost host;
  static CTimerAxisTunner tuner(host);
  return tuner;
}
