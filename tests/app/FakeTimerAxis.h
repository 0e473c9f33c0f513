// A timer axis whose time the test sets and moves; counts CheckTimers calls.
#pragma once

#include <cstdint>

#include "sdk/ITimerAxis.h"

class FakeTimerAxis final : public ITimerAxis {
 public:
  void CheckTimers() override { ++m_Checks; }
  int32_t SetTimer(uint32_t, ITimerSink*, uint32_t, const char*) override { return 1; }
  void KillTimer(uint32_t, ITimerSink*) override {}
  uint32_t GetTime() override { return m_Now; }
  void Release() override {}

  void Set(uint32_t now) { m_Now = now; }
  void Advance(uint32_t ms) { m_Now += ms; }
  int Checks() const { return m_Checks; }

 private:
  uint32_t m_Now = 0;
  int m_Checks = 0;
};
