// The frame pacing of the game application: game time in fixed steps on the timer axis, the
// decision when a frame is due, frames skipped to catch up, and the frame interval adapted to
// the measured drawing cost (3 ms steps, never below 25 ms while active, 101 ms while the
// window is inactive). Also the counters the statistics panel shows.
#pragma once

#include <cstdint>

class ITimerAxis;

// The statistics of the frame tick (the labels are the statistics panel's).
struct FrameStats {
  int32_t interval = 33;        // dwTick: ms between frames
  int32_t framesPerTick = 1;    // dwTimes
  int32_t lag = 0;              // dwError: step accumulator after the last frame
  int32_t renderTime = 0;       // dwRenderTime: averaged drawing time in ms
  int32_t checkTime = 0;        // dwOnCheckTime
  float presentTime = 0.0f;     // fUpdateToScreenTime
  int32_t frameCount = 0;       // dwRenderTimes: frames since start, skipped ones included
  int32_t wholeFps = 0;         // dwWholeFps
  float fps = 0.0f;             // fFps: over the last full second
  int32_t runTime = 0;          // dwTime: seconds since the first tick
};

// What one due frame does; the pacer measures it on the axis.
class IFrameWork {
 public:
  // Called frames-per-tick times for every frame the pacer draws.
  virtual void RunFrame() = 0;

 protected:
  ~IFrameWork() = default;
};

// Frames per second over the last full second of calls, re-measured at most once a second.
class CFrameRateMeter {
 public:
  // Called once per counted frame with the axis time; returns the last measured rate.
  float Measure(uint32_t now);

 private:
  bool m_Started = false;
  uint32_t m_Mark = 0;
  int32_t m_Calls = 0;
  float m_Rate = 0.0f;
};

class CFramePacer {
 public:
  static constexpr int32_t kStartInterval = 33;
  static constexpr int32_t kIntervalStep = 3;
  static constexpr int32_t kInactiveInterval = 101;
  static constexpr int32_t kMinimumInterval = 25;
  static constexpr int32_t kAverageSamples = 16;

  // Called by the game application once per main-loop pass with the axis and whether the game
  // accepts input (the window is active); runs work for every frame that is due.
  void Tick(ITimerAxis& axis, bool inputActive, IFrameWork& work);

  const FrameStats& Stats() const { return m_Stats; }

 private:
  void FollowActivity(bool inputActive);
  void RunDueFrame(ITimerAxis& axis, uint32_t now, IFrameWork& work);
  void Adapt();

  FrameStats m_Stats;
  CFrameRateMeter m_Rate;
  bool m_Started = false;
  bool m_Active = false;
  int32_t m_SharedInterval = kStartInterval;
  int32_t m_SavedInterval = kStartInterval;
  int32_t m_Lag = 0;
  // ms since the first tick, summed pass by pass: the 32-bit axis clock wraps after 49.7 days.
  uint64_t m_SinceStart = 0;
  uint32_t m_Last = 0;
  int32_t m_RenderTotal = 0;
  int32_t m_RenderSamples = 0;
  int32_t m_AveragedRenderTime = kStartInterval;
};
