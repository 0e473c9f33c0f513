/*
 * Keeps one map per order, keyed by gem id, whose records have a slot for each level. Several rows
 * build up one record, and MSUpgradeLevel returns a slot only if a row filled it.
 */
#include "tables/CConfigMSUpgradeProp.h"

#include "diag/TraceHelper.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"

bool CConfigMSUpgradeProp::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  for (auto& order : m_orders) order.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t order = row.Int(0);
    // Checked before order indexes m_orders; a bad row is reported and skipped without ending the
    // load.
    if (order < 0 || order >= kMSUpgradeOrders) {
      LogMessage(Trace(), "%s", table_text::kMSUpgradeOrderTooHigh);
      return true;
    }
    const int32_t level = row.Int(1);
    const int32_t gemId = row.Int(2);
    if (level < 1 || level > kMSUpgradeLevels) {
      LogMessage(Trace(), "%s", table_text::kMSUpgradeLevelTooHigh);
      return true;
    }
    // Finds the record begun by an earlier row of this gem or adds a zeroed one, so rows may come
    // in any level order.
    MSUpgradeRecord& record = FindOrAddZero(m_orders[order], gemId);
    MSUpgradeLevelEntry& entry = record.levels[level - 1];
    // Also marks the slot as filled: valid levels start at 1, so an untouched slot still holds 0.
    entry.level = level;
    row.Ints(entry.values, 3, 11);
    return true;
  });
}

const MSUpgradeLevelEntry* CConfigMSUpgradeProp::MSUpgradeLevel(int32_t order, int32_t level,
                                                                int32_t gemId) const {
  if (order < 0 || order >= kMSUpgradeOrders || level < 1 || level > kMSUpgradeLevels) {
    return nullptr;
  }
  const MSUpgradeRecord* record = FindIn(m_orders[order], gemId);
  // If a gem has a row for level 3 only, asking for level 1 finds 0 in levels[0] and gives null,
  // not a slot of zeros.
  if (record == nullptr || record->levels[level - 1].level != level) return nullptr;
  return &record->levels[level - 1];
}
