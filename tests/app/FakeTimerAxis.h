// A timer axis whose time the test sets and moves; counts CheckTimers calls and records every
// SetTimer and KillTimer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/ITimerAxis.h"

struct TimerCall {
  std::string operation;  // "Set" or "Kill"
  uint32_t id;
  ITimerSink* sink;
  uint32_t interval;
  std::string name;
};

class FakeTimerAxis final : public ITimerAxis {
 public:
  void CheckTimers() override { ++m_Checks; }
  int32_t SetTimer(uint32_t id, ITimerSink* sink, uint32_t interval, const char* name) override {
    calls.push_back({"Set", id, sink, interval, name != nullptr ? name : ""});
    return 1;
  }
  void KillTimer(uint32_t id, ITimerSink* sink) override {
    calls.push_back({"Kill", id, sink, 0, ""});
  }
  uint32_t GetTime() override { return m_Now; }
  void Release() override {}

  void Set(uint32_t now) { m_Now = now; }
  void Advance(uint32_t ms) { m_Now += ms; }
  int Checks() const { return m_Checks; }

  std::vector<TimerCall> calls;

 private:
  uint32_t m_Now = 0;
  int m_Checks = 0;
};
