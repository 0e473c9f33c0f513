// The random seam of the guardian tables' tests: hands out given values in turn (the last one
// again when they run out) and records every reseed.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/reading/RandomSource.h"

class ScriptedRandom : public IRandomSource {
 public:
  explicit ScriptedRandom(std::vector<int32_t> values = {0}) : m_values(values) {}
  int32_t Next() override {
    ++draws;
    const int32_t value = m_values[m_next];
    if (m_next + 1 < m_values.size()) ++m_next;
    return value;
  }
  void Reseed(uint32_t seed) override { reseeds.push_back(seed); }
  void Set(std::vector<int32_t> values) {
    m_values = values;
    m_next = 0;
  }

  int draws = 0;
  std::vector<uint32_t> reseeds;

 private:
  std::vector<int32_t> m_values;
  size_t m_next = 0;
};
