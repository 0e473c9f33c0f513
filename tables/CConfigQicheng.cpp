/*
 * Turns each row into a riding record stored under its first column, which FindQicheng then
 * searches.
 */
#include "tables/CConfigQicheng.h"

#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

bool CConfigQicheng::Load() {
  // Emptied before the file is tried, so a failed load leaves no old ridings; Read given a null
  // table by itself keeps them.
  m_ridings.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigQicheng::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_ridings.clear();
  return ForEachRow(table, 0, [this](const TableRow& row) {
    QichengRecord record = ZeroRecord<QichengRecord>();
    record.ridingId = row.Int(0);
    row.CopyTextTo(record.name, 1);
    row.Ints(record.values, 2, 6);
    StoreUnderKey(m_ridings, record.ridingId, record);
    return true;
  });
}

const QichengRecord* CConfigQicheng::FindQicheng(int32_t ridingId) const {
  return FindIn(m_ridings, ridingId);
}
