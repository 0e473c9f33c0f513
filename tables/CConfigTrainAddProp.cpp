/*
 * Splits each wide row into one entry per training level and stores them together under the
 * training id. Lookups count levels from 1, while the array and the column arithmetic count from
 * 0.
 */
#include "tables/CConfigTrainAddProp.h"

#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

namespace {

constexpr int32_t kColumnsPerLevel = 15;
constexpr int32_t kFirstLevelColumn = 3;

}  // namespace

bool CConfigTrainAddProp::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_trainings.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    TrainAddPropRecord record = ZeroRecord<TrainAddPropRecord>();
    for (int32_t level = 0; level < kTrainLevels; ++level) {
      TrainAddPropLevelEntry& entry = record.levels[level];
      // Each level spans 14 values and a name: level index 0 uses columns 3 to 16 with the name in
      // 17, and index 1 starts at column 18.
      const int32_t first = kFirstLevelColumn + kColumnsPerLevel * level;
      row.Ints(entry.values, first, 14);
      // Cost and time appear once per row, so every level gets the same pair.
      entry.cost = row.Int(1);
      entry.time = row.Int(2);
      row.CopyTextTo(entry.name, first + 14);
    }
    StoreUnderKey(m_trainings, row.Int(0), record);
    return true;
  });
}

const TrainAddPropLevelEntry* CConfigTrainAddProp::TrainAddProp(int32_t trainId,
                                                                int32_t level) const {
  if (level < 1 || level > kTrainLevels) return nullptr;
  const TrainAddPropRecord* record = FindIn(m_trainings, trainId);
  return record != nullptr ? &record->levels[level - 1] : nullptr;
}
