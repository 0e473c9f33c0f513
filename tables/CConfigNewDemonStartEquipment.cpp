/*
 * Rebuilds the map of star ring items from a table and looks them up by id. Parse skips a row
 * whose id is not positive but keeps one with a bad quality, after correcting it.
 */
#include "tables/CConfigNewDemonStartEquipment.h"

#include "diag/TraceHelper.h"
#include "tables/GuardianMessages.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

int32_t CConfigNewDemonStartEquipment::Parse(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return 0;
  m_items.clear();
  ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t id = row.Int(0);
    if (id <= 0) {
      LogMessage(Trace(), guardian_text::kStarRingIdWrong, id);
      return true;
    }
    NewDemonStarRingRecord& record = m_items[id];
    record = ZeroRecord<NewDemonStarRingRecord>();
    record.itemId = id;
    record.quality = row.Int(1);
    if (record.quality < 1 || record.quality > kGuardianQualities) {
      LogMessage(Trace(), guardian_text::kStarRingQualityWrong, id, record.quality);
      // Replaced only after the log line, which therefore shows the value from the file.
      record.quality = 1;
    }
    record.column2 = row.Int(2);
    record.column3 = row.Int(3);
    for (int32_t i = 0; i < 5; ++i) {
      // The two value sets alternate in the row: i = 0 reads columns 4 and 5, i = 4 reads columns
      // 12 and 13.
      record.firstValues[i] = row.Int(4 + 2 * i);
      record.secondValues[i] = row.Int(5 + 2 * i);
    }
    row.CopyTextTo(record.name, 14);
    row.CopyTextTo(record.description, 15);
    return true;
  });
  return 1;
}

const NewDemonStarRingRecord* CConfigNewDemonStartEquipment::FindStarRingItem(
    int32_t itemId) const {
  return FindIn(m_items, itemId);
}
