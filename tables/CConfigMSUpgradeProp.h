// Gem upgrade properties (Data\scp\MSUpgrade.cse): per order 0..3 and gem id, fifty levels,
// each filled by its own row. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/GemRecords.h"

class CConfigMSUpgradeProp : public CConfigTable<CConfigMSUpgradeProp, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\scp\\MSUpgrade.cse";

  explicit CConfigMSUpgradeProp(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 1, order column 0, level column 1, gem column 2; an order outside
  // 0..3 or a level outside 1..50 is reported and its row skipped.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The entry of order 0..3, level 1..50 of a gem, when that level was filled; else null.
  const MSUpgradeLevelEntry* MSUpgradeLevel(int32_t order, int32_t level, int32_t gemId) const;

 private:
  std::map<int32_t, MSUpgradeRecord> m_orders[kMSUpgradeOrders];
};
