/*
 * Loads monster rows into a map by id and answers each lookup with a record, real or zero-filled.
 */
#include "tables/CConfigMonster.h"

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

CConfigMonster::CConfigMonster(TableServices& services)
    : CConfigTable(services), m_zero(ZeroRecord<MonsterRecord>()) {}

bool CConfigMonster::Load() {
  m_monsters.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigMonster::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_monsters.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    MonsterRecord monster = ZeroRecord<MonsterRecord>();
    row.CopyTextTo(monster.name, 0);
    // Columns 1 to 48 land in values[0] to values[47], so the key taken from values[0] below is
    // column 1.
    row.Ints(monster.values, 1, 48);
    StoreUnderKey(m_monsters, monster.values[0], monster);
    return true;
  });
}

const MonsterRecord* CConfigMonster::FindMonster(int32_t monsterId) const {
  auto found = m_monsters.find(monsterId);
  // Never null: an unknown id yields the shared m_zero, so callers must test a field, not the
  // pointer.
  return found != m_monsters.end() ? &found->second : &m_zero;
}
