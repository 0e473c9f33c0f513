// The second experience curve (data\scp\update_actorexp.cse), levels up to 100. Reloads on
// update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/CreatureRecords.h"

class CConfigUpdateActorExp : public CConfigTable<CConfigUpdateActorExp, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "data\\scp\\update_actorexp.cse";
  static constexpr int32_t kMaxLevel = 100;

  explicit CConfigUpdateActorExp(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 1, key column 1, record columns 1 and 2; repeats overwrite.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Column 2 of level when present and level <= 100; else 0.
  int32_t UpdateActorExp(int32_t level) const;

 private:
  std::map<int32_t, UpdateActorExpRecord> m_levels;
};
