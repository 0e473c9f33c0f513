// Tickline.dll as the program loads it: the axis's time and timers, and the auxiliary clock.
#include <gtest/gtest.h>
#include <windows.h>

#include <x86intrin.h>

#include <string>
#include <vector>

#include "sdk/ITimerAxis.h"
#include "sdk/ITimerAxisAux.h"
#include "sdk/ITimerSink.h"

namespace {

class TicklineModule : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string path = std::string("Z:") + ZO_DIST_DIR + "/Tickline.dll";
    for (char& c : path)
      if (c == '/') c = '\\';
    m_Module = LoadLibraryA(path.c_str());
    ASSERT_NE(m_Module, nullptr);
    m_Create = reinterpret_cast<CreateTicklineFn>(
        reinterpret_cast<void*>(GetProcAddress(m_Module, "CreateTickline")));
    m_CreateAux = reinterpret_cast<CreateTicklineAuxFn>(
        reinterpret_cast<void*>(GetProcAddress(m_Module, "CreateTicklineAux")));
    ASSERT_NE(m_Create, nullptr);
    ASSERT_NE(m_CreateAux, nullptr);
  }
  void TearDown() override {
    if (m_Module != nullptr) FreeLibrary(m_Module);
  }

  HMODULE m_Module = nullptr;
  CreateTicklineFn m_Create = nullptr;
  CreateTicklineAuxFn m_CreateAux = nullptr;
};

class CountingSink final : public ITimerSink {
 public:
  void OnTimer(uint32_t id) override { last = id, ++calls; }
  int calls = 0;
  uint32_t last = 0;
};

TEST_F(TicklineModule, TheAxisCountsMillisecondsFromItsCreation) {
  EXPECT_EQ(m_Create(2), nullptr);
  ITimerAxis* axis = m_Create(1);
  ASSERT_NE(axis, nullptr);
  const uint32_t start = axis->GetTime();
  EXPECT_LT(start, 1000u);
  Sleep(60);
  const uint32_t later = axis->GetTime();
  EXPECT_GE(later - start, 50u);
  EXPECT_LT(later - start, 5000u);
  axis->Release();
}

TEST_F(TicklineModule, CheckTimersCallsDueSinks) {
  ITimerAxis* axis = m_Create(1);
  ASSERT_NE(axis, nullptr);
  CountingSink due, later;
  EXPECT_NE(axis->SetTimer(4, &due, 0, "every check"), 0);
  EXPECT_NE(axis->SetTimer(5, &later, 3600000, "in an hour"), 0);
  axis->CheckTimers();
  axis->CheckTimers();
  EXPECT_EQ(due.calls, 2);
  EXPECT_EQ(due.last, 4u);
  EXPECT_EQ(later.calls, 0);
  axis->KillTimer(4, &due);
  axis->CheckTimers();
  EXPECT_EQ(due.calls, 2);
  axis->Release();
}

TEST_F(TicklineModule, TheAuxiliaryClockIsOneObjectMeasuringTheProcessor) {
  ITimerAxisAux* aux = m_CreateAux(1);
  ASSERT_NE(aux, nullptr);
  EXPECT_EQ(m_CreateAux(1), aux);
  EXPECT_EQ(m_CreateAux(0), nullptr);
  const uint64_t frequency = aux->GetCpuFrequency();
  EXPECT_GT(frequency, 10000000ull);  // above 10 MHz
  aux->Recalibrate();
  EXPECT_GT(aux->GetCpuFrequency(), 10000000ull);
}

// The processor clock counted by the test itself over a long span of the performance counter
// (a tenth of a second), in Hz.
double LongMeasurement() {
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const uint64_t tscStart = __rdtsc();
  do {
    QueryPerformanceCounter(&now);
  } while (now.QuadPart - start.QuadPart < frequency.QuadPart / 10);
  return static_cast<double>(__rdtsc() - tscStart) * frequency.QuadPart /
         static_cast<double>(now.QuadPart - start.QuadPart);
}

// The clock's answer stays until the next Recalibrate, and every measurement lies within 2 % of
// the test's own count of the same clocks over a tenth of a second.
TEST_F(TicklineModule, TheProcessorClockAgreesWithALongCount) {
  ITimerAxisAux* aux = m_CreateAux(1);
  ASSERT_NE(aux, nullptr);
  const double reference = LongMeasurement();
  ASSERT_GT(reference, 1e8);
  const uint64_t first = aux->GetCpuFrequency();
  EXPECT_EQ(aux->GetCpuFrequency(), first);
  std::vector<uint64_t> measured{first};
  for (int i = 0; i < 5; ++i) {
    aux->Recalibrate();
    measured.push_back(aux->GetCpuFrequency());
  }
  for (uint64_t frequency : measured)
    EXPECT_NEAR(static_cast<double>(frequency) / reference, 1.0, 0.02)
        << frequency << " Hz against " << reference << " Hz";
}

}  // namespace
