// Monsters (Data\Scp\monster.cse), by monster id. Filled once: updates are refused.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/CreatureRecords.h"

class CConfigMonster : public CConfigTable<CConfigMonster, UpdateRule::kRefuse> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\monster.cse";

  explicit CConfigMonster(TableServices& services);

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 1, key column 1; a repeated id overwrites.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The monster record, or the table's zero-filled record when the id is absent.
  const MonsterRecord* FindMonster(int32_t monsterId) const;

 private:
  std::map<int32_t, MonsterRecord> m_monsters;
  MonsterRecord m_zero;
};
