/*
 * Rebuilds the map of guardian properties from a table, one zeroed and refilled record per row,
 * and looks them up by id. The checks in Parse write log lines but neither drop a row nor change a
 * value.
 */
#include "tables/CConfigNewDemonProperty.h"

#include "diag/TraceHelper.h"
#include "tables/GuardianMessages.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

int32_t CConfigNewDemonProperty::Parse(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return 0;
  m_properties.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t id = row.Int(0);
    if (id <= 0) LogMessage(Trace(), guardian_text::kPropertyIdNotPositive, id);
    NewDemonPropertyRecord& record = m_properties[id];
    // A repeated id gets its existing record back from the map, so it is zeroed to keep nothing of
    // the earlier row.
    record = ZeroRecord<NewDemonPropertyRecord>();
    record.propertyId = id;
    record.column3 = row.Int(3);
    record.column4 = row.Int(4);
    CopyText(record.name, kGuardianNameBytes, row.Text(1));
    CopyText(record.description, kGuardianDescriptionBytes, row.Text(2));
    // The flag is the column inverted: 1 is stored as 0, and everything else, 0 included, as 1.
    record.flag = row.Int(5) != 1 ? 1 : 0;
    record.column6 = row.Int(6);
    for (int32_t i = 0; i < 6; ++i) {
      record.bounds[i] = row.Int(7 + i);
      // The comparison starts with bounds[2] against bounds[1], and equal neighbours are reported
      // too: 5, 8, 8 from bounds[1] on gives a line for i = 3.
      if (i >= 2 && record.bounds[i] <= record.bounds[i - 1]) {
        LogMessage(Trace(), guardian_text::kPropertyBoundsWrong, id, i,
                   static_cast<int32_t>(record.bounds[i - 1]),
                   static_cast<int32_t>(record.bounds[i]));
      }
    }
    for (int32_t i = 0; i < 5; ++i) record.columns13[i] = row.Int(13 + i);
    for (int32_t i = 0; i < 5; ++i) record.columns18[i] = row.Int(18 + i);
    for (int32_t i = 0; i < 6; ++i) record.columns23[i] = row.Int(23 + i);
    return true;
  });
}

const NewDemonPropertyRecord* CConfigNewDemonProperty::FindProperty(int32_t propertyId) const {
  return FindIn(m_properties, propertyId);
}
