// Equipment suits (Data\Scp\SuitEquip.res), by suit id. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/GoodsRecords.h"

class CConfigSuitEquip : public CConfigTable<CConfigSuitEquip, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\SuitEquip.res";

  explicit CConfigSuitEquip(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: every suit item of child list 1; the maximum pieces are capped at 15.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  const SuitRecord* FindSuit(int32_t suitId) const;

 private:
  std::map<int32_t, SuitRecord> m_suits;
};
