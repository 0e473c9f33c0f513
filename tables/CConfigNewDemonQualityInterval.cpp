/*
 * Holds a square matrix of weights and draws a quality from the combined rows of several input
 * qualities. Parse zeroes and refills the matrix; DrawQuality and QualityIntervalValue read it,
 * with qualities and columns counted from 1 and indexes from 0. They treat a bad quality
 * differently: the getter uses 1 in its place, while the draw gives up and answers 1.
 */
#include "tables/CConfigNewDemonQualityInterval.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "diag/TraceHelper.h"
#include "tables/GuardianMessages.h"
#include "tables/reading/TableReading.h"

namespace {

bool IsQuality(int32_t quality) { return quality >= 1 && quality <= kGuardianQualities; }

// Limits a 64-bit total to the int32_t range, where a plain cast could change its sign.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(
      std::max<int64_t>(std::numeric_limits<int32_t>::min(),
                        std::min<int64_t>(value, std::numeric_limits<int32_t>::max())));
}

}  // namespace

CConfigNewDemonQualityInterval::CConfigNewDemonQualityInterval(TableServices& services,
                                                               IRandomSource& random)
    : ConfigureBase(services, random) {
  std::memset(m_cells, 0, sizeof m_cells);
}

int32_t CConfigNewDemonQualityInterval::Parse(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return 0;
  std::memset(m_cells, 0, sizeof m_cells);
  ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t quality = row.Int(0);
    if (!IsQuality(quality)) {
      LogMessage(Trace(), guardian_text::kQualityIntervalWrong, quality);
      return true;
    }
    row.Ints(m_cells[quality - 1], 1, kGuardianQualities);
    return true;
  });
  return 1;
}

int32_t CConfigNewDemonQualityInterval::QualityIntervalValue(int32_t quality,
                                                             int32_t column) const {
  if (!IsQuality(quality)) quality = 1;
  if (!IsQuality(column)) column = 1;
  return m_cells[quality - 1][column - 1];
}

int32_t CConfigNewDemonQualityInterval::DrawQuality(const int32_t* qualities, int32_t count) {
  if (count > 0 && qualities == nullptr) return 1;
  // All inputs are checked before the sums, because each one minus 1 becomes a row index into
  // m_cells.
  for (int32_t i = 0; i < count; ++i) {
    if (!IsQuality(qualities[i])) return 1;
  }
  // The sums are 64-bit, since adding several int32_t cells could overflow 32 bits.
  int64_t sums[kGuardianQualities] = {};
  int64_t total = 0;
  for (int32_t column = 0; column < kGuardianQualities; ++column) {
    for (int32_t i = 0; i < count; ++i) sums[column] += m_cells[qualities[i] - 1][column];
    total += sums[column];
  }
  const int32_t roll = Random(Clamp32(total), 1);
  int64_t running = 0;
  for (int32_t column = 0; column < kGuardianQualities; ++column) {
    running += sums[column];
    // For inputs 1, 1, 2 with rows 50, 30, 20, 0, 0 and 10, 60, 30, 0, 0, the sums are 110, 120,
    // 70, 0, 0 and the total is 300. A roll of 110 is not below 110 but is below 230, so column 2
    // is answered.
    if (roll < running) return column + 1;
  }
  return 1;
}
