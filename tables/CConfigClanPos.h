// Clan positions (Data\Scp\ClanPosCfg.cse), by clan level and position. A repeated pair fails
// the load. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/CreatureRecords.h"

class CConfigClanPos : public CConfigTable<CConfigClanPos, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\ClanPosCfg.cse";

  explicit CConfigClanPos(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 0, columns 0 to 6; a repeated (level, position) is reported with the
  // path and fails the read.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  const ClanPosRecord* FindClanPos(int32_t clanLevel, int32_t position) const;

 private:
  std::map<int32_t, std::map<int32_t, ClanPosRecord>> m_levels;
};
