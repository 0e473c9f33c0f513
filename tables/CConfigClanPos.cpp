/*
 * Builds a two-level map, clan level first and position second, and looks records up in the same
 * order.
 */
#include "tables/CConfigClanPos.h"

#include "diag/TraceHelper.h"
#include "tables/reading/TableMessages.h"
#include "tables/reading/TableReading.h"

bool CConfigClanPos::Read(ITableObject* table, ResScriptNode*, const char* path) {
  if (table == nullptr) return false;
  m_levels.clear();
  return ForEachRow(table, 0, [this, path](const TableRow& row) {
    ClanPosRecord record = ZeroRecord<ClanPosRecord>();
    row.Ints(record.values, 0, 7);
    const int32_t level = record.values[0];
    const int32_t position = record.values[1];
    // Indexing creates the level's inner map on first use. emplace does not replace an existing
    // position, so the earlier record stays and second is false.
    if (!m_levels[level].emplace(position, record).second) {
      LogMessage(Trace(), table_text::kClanPosRepeated, path != nullptr ? path : "", level,
                 position);
      return false;
    }
    return true;
  });
}

const ClanPosRecord* CConfigClanPos::FindClanPos(int32_t clanLevel, int32_t position) const {
  // Uses find at both levels, so looking up an unknown level adds no empty map.
  auto level = m_levels.find(clanLevel);
  if (level == m_levels.end()) return nullptr;
  auto found = level->second.find(position);
  return found != level->second.end() ? &found->second : nullptr;
}
