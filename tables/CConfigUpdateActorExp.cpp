/*
 * Fills a level-to-value map from the rows of one table and answers lookups from it, with 0
 * standing both for an absent level and for one above the cap.
 */
#include "tables/CConfigUpdateActorExp.h"

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

bool CConfigUpdateActorExp::Load() {
  m_levels.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigUpdateActorExp::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_levels.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    UpdateActorExpRecord record{row.Int(1), row.Int(2)};
    StoreUnderKey(m_levels, record.level, record);
    return true;
  });
}

int32_t CConfigUpdateActorExp::UpdateActorExp(int32_t level) const {
  // The cap belongs to the query: a row for level 101 is stored by Read yet still answers 0.
  if (level > kMaxLevel) return 0;
  auto found = m_levels.find(level);
  return found != m_levels.end() ? found->second.value : 0;
}
