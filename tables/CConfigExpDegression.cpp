/*
 * Turns integer cells into float factors and picks one by level and level difference. Both curves
 * share one map, the second under shifted keys, so each public query checks its own level range
 * before Factor does the lookup.
 */
#include "tables/CConfigExpDegression.h"

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

bool CConfigExpDegression::Load() {
  m_factors.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigExpDegression::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_factors.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    // Column 0 (the curve's name) carries nothing the game keeps: it is not read.
    const int32_t key = row.Int(1);
    ExpDegressionRecord record = ZeroRecord<ExpDegressionRecord>();
    for (int i = 0; i < kDegressionFactors; ++i) {
      const float value = static_cast<float>(row.Int(2 + i));
      // The last factor is not scaled: a cell of 850 becomes 0.85 in the first sixteen places but
      // 850 in the last.
      record.factors[i] = i < kDegressionFactors - 1 ? value / 1000.0f : value;
    }
    StoreUnderKey(m_factors, key, record);
    return true;
  });
}

float CConfigExpDegression::Factor(int32_t key, int32_t difference) const {
  auto found = m_factors.find(key);
  if (found == m_factors.end()) return 0.0f;
  // Subtracted in 64 bits so that extreme differences cannot overflow. With a lowest difference of
  // -15, -15 gives index 0, 0 gives 15 and +1 gives 16, the unscaled factor.
  int64_t index = static_cast<int64_t>(difference) - kDegressionLowest;
  if (index < 0) index = 0;
  if (index >= kDegressionFactors) index = kDegressionFactors - 1;
  return found->second.factors[index];
}

float CConfigExpDegression::ExpDegression(int32_t level, int32_t difference) const {
  // The cast makes a negative level huge, so one comparison rejects both ends. Without it, level
  // 139 would read the second curve's level 0.
  if (static_cast<uint32_t>(level) >= kSecondCurveBase) return 0.0f;
  return Factor(level, difference);
}

float CConfigExpDegression::ExpDegressionB(int32_t level, int32_t difference) const {
  if (static_cast<uint32_t>(level) >= kSecondCurveLevels) return 0.0f;
  // Levels 0 to 99 become keys 139 to 238.
  return Factor(level + static_cast<int32_t>(kSecondCurveBase), difference);
}
