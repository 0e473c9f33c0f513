/*
 * Builds one weighted skill list per quality and draws a skill id from it. Parse clears the lists
 * and first skills together, then appends each row's pairs, so several rows of one quality add up.
 * DrawQualitySkill walks that list and falls back on the first skill.
 */
#include "tables/CConfigNewDemonQualitySkill.h"

#include <algorithm>

#include "diag/TraceHelper.h"
#include "tables/GuardianMessages.h"
#include "tables/reading/TableReading.h"

namespace {

constexpr int32_t kRollRange = 10000;
constexpr int32_t kFirstPairColumn = 2;

bool IsQuality(int32_t quality) { return quality >= 1 && quality <= kGuardianQualities; }

}  // namespace

int32_t CConfigNewDemonQualitySkill::Parse(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return 0;
  for (std::vector<Entry>& list : m_lists) list.clear();
  for (int32_t& first : m_firstSkills) first = 0;
  ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t quality = row.Int(0);
    if (!IsQuality(quality)) {
      LogMessage(Trace(), guardian_text::kQualityIntervalWrong, quality);
      return true;
    }
    // Rounds up, so a last skill id without a weight cell still counts: 7 cells give (7 - 2 + 1) /
    // 2 = 3 pairs.
    const int32_t pairsInRow = (row.CellCount() - kFirstPairColumn + 1) / 2;
    // Limits a large count from the file: 100 with 3 pairs becomes 64, but with 80 pairs it
    // becomes 80. A negative count reads nothing.
    const int32_t count = std::min(row.Int(1), std::max(pairsInRow, kMaxPaddedEntries));
    for (int32_t k = 0; k < count; ++k) {
      const int32_t skillId = row.Int(kFirstPairColumn + 2 * k);
      const int32_t weight = row.Int(kFirstPairColumn + 1 + 2 * k);
      // Ids below 1 do not hold the place; the next one listed replaces them.
      if (m_firstSkills[quality - 1] < 1) m_firstSkills[quality - 1] = skillId;
      m_lists[quality - 1].push_back(Entry{quality, skillId, weight});
    }
    return true;
  });
  return 1;
}

int32_t CConfigNewDemonQualitySkill::DrawQualitySkill(int32_t quality) {
  if (!IsQuality(quality)) quality = 1;
  const int32_t roll = Random(kRollRange, 1);
  int64_t sum = 0;
  for (const Entry& entry : m_lists[quality - 1]) {
    if (entry.quality != quality || entry.skillId <= 0) continue;
    sum += entry.weight;
    if (roll < sum) return entry.skillId;
  }
  return m_firstSkills[quality - 1];
}
