/*
 * Keeps one record per mount in a map filled from the rows and hands out pointers into it, which
 * last until the map is next cleared.
 */
#include "tables/CConfigHorse.h"

#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

bool CConfigHorse::Load() {
  // Read clears too, but only once it has a table; clearing here keeps a failed load from leaving
  // earlier mounts behind.
  m_horses.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigHorse::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_horses.clear();
  return ForEachRow(table, 0, [this](const TableRow& row) {
    HorseRecord record = ZeroRecord<HorseRecord>();
    record.horseId = row.Int(0);
    row.CopyTextTo(record.name, 1);
    row.Ints(record.values, 2, 8);
    row.CopyTextTo(record.text, 10);
    StoreUnderKey(m_horses, record.horseId, record);
    return true;
  });
}

const HorseRecord* CConfigHorse::FindHorse(int32_t horseId) const {
  return FindIn(m_horses, horseId);
}
