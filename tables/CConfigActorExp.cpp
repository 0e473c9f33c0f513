/*
 * Keeps a map from level to experience, rebuilt from the table's rows on each successful open.
 */
#include "tables/CConfigActorExp.h"

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

bool CConfigActorExp::Load() {
  // Emptied before the file is opened, so a failed open leaves no old values behind.
  m_experience.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigActorExp::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_experience.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    StoreUnderKey(m_experience, row.Int(1), row.Int(2));
    return true;
  });
}

int32_t CConfigActorExp::ActorExp(int32_t level) const {
  auto found = m_experience.find(level);
  return found != m_experience.end() ? found->second : 0;
}
