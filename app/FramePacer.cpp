/*
 * Turns axis time into due frames: each Tick adds the elapsed milliseconds to a lag, and a lag of
 * at least one interval is paid off by drawing one frame. Whole intervals beyond that are counted
 * as skipped frames. The drawing cost, averaged over 16 due frames, feeds back into the interval,
 * which a change of window activity also replaces.
 */
#include "app/FramePacer.h"

#include "sdk/ITimerAxis.h"

float CFrameRateMeter::Measure(uint32_t now) {
  if (!m_Started) {
    m_Started = true;
    m_Mark = now;
  }
  ++m_Calls;
  // Unsigned subtraction stays right across a wrap of the clock.
  const uint32_t elapsed = now - m_Mark;
  if (elapsed > 999) {
    // For example, 34 calls in 1020 ms give 33.3.
    m_Rate = static_cast<float>(m_Calls) * 1000.0f / static_cast<float>(elapsed);
    m_Mark = now;
    m_Calls = 0;
  }
  return m_Rate;
}

void CFramePacer::Tick(ITimerAxis& axis, bool inputActive, IFrameWork& work) {
  if (!m_Started) {
    m_Started = true;
    m_Last = axis.GetTime();
    m_Active = inputActive;
    m_SavedInterval = m_Stats.interval;
    m_AveragedRenderTime = m_Stats.interval;
  }
  const uint32_t now = axis.GetTime();
  const uint32_t sinceLast = now - m_Last;
  m_SinceStart += sinceLast;
  FollowActivity(inputActive);
  // The lag is tested before this pass's time is added, so that time can make a frame due only on
  // the next pass.
  if (m_Lag >= m_Stats.interval) RunDueFrame(axis, now, work);
  m_Lag += static_cast<int32_t>(sinceLast);
  m_Last = now;
}

// Inactive: 101 ms, remembering the interval; active again: the remembered interval.
void CFramePacer::FollowActivity(bool inputActive) {
  if (inputActive == m_Active) return;
  m_Active = inputActive;
  if (inputActive) {
    m_SharedInterval = m_SavedInterval;
  } else {
    // Saved before it is overwritten, so the adapted value survives the inactive spell.
    m_SavedInterval = m_Stats.interval;
    m_SharedInterval = kInactiveInterval;
  }
  m_Stats.interval = m_SharedInterval;
}

void CFramePacer::RunDueFrame(ITimerAxis& axis, uint32_t now, IFrameWork& work) {
  // Two or more intervals behind: the extra steps are counted, not drawn.
  while (m_Lag >= 2 * m_Stats.interval) {
    // With interval 33 and lag 100, two steps are skipped (lag 67, then 34) and the drawn frame
    // leaves 1.
    m_Lag -= m_Stats.interval;
    m_Stats.fps = m_Rate.Measure(now);
    ++m_Stats.frameCount;
  }
  m_Lag -= m_Stats.interval;
  const uint32_t t0 = axis.GetTime();

  m_Stats.lag = m_Lag;
  m_Stats.renderTime = m_AveragedRenderTime;
  ++m_Stats.frameCount;
  if (m_SinceStart != 0)
    m_Stats.wholeFps = static_cast<int32_t>(static_cast<int64_t>(m_Stats.frameCount) * 1000 /
                                            static_cast<int64_t>(m_SinceStart));
  m_Stats.fps = m_Rate.Measure(now);
  m_Stats.runTime = static_cast<int32_t>(m_SinceStart / 1000);

  for (int32_t i = 0; i < m_Stats.framesPerTick; ++i) work.RunFrame();

  m_RenderTotal += static_cast<int32_t>(axis.GetTime() - t0);
  ++m_RenderSamples;
  if (m_RenderSamples >= kAverageSamples) Adapt();
}

// Keeps the interval 1 to 3 ms above the averaged drawing time, in 3 ms steps, floor 25 ms.
void CFramePacer::Adapt() {
  m_AveragedRenderTime = m_RenderTotal / m_RenderSamples;
  const int32_t render = m_AveragedRenderTime;
  if (m_Stats.interval != kInactiveInterval) {
    if (render < kMinimumInterval) {
      m_SharedInterval = kMinimumInterval;
      m_Stats.interval = m_SharedInterval;
    } else if (render + kIntervalStep + kIntervalStep / 2 <= m_Stats.interval) {
      // At interval 33 a cost of 28 comes here, as 28 + 3 + 1 <= 33, and gives 30; there 28 meets
      // neither condition and the interval rests.
      m_SharedInterval -= kIntervalStep;
      if (m_SharedInterval < kMinimumInterval) m_SharedInterval = kMinimumInterval;
      m_Stats.interval = m_SharedInterval;
    } else if (render > m_Stats.interval - kIntervalStep / 2) {
      m_SharedInterval += kIntervalStep;
      m_Stats.interval = m_SharedInterval;
    }
  }
  m_RenderTotal = 0;
  m_RenderSamples = 0;
}
