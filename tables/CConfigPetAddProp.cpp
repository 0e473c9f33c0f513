/*
 * Each row fills one level slot of its pet kind's record, and lookups go through the same kind
 * map. Reader and lookup both check the level before using level - 1 as the index, so level 1 sits
 * in slot 0.
 */
#include "tables/CConfigPetAddProp.h"

#include "diag/TraceHelper.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"

bool CConfigPetAddProp::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_kinds.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t level = row.Int(0);
    const int32_t kind = row.Int(1);
    if (level < 1 || level > kPetLevels) {
      LogMessage(Trace(), "%s", table_text::kPetLevelOutOfRange);
      return true;
    }
    PetAddPropRecord& record = FindOrAddZero(m_kinds, kind);
    PetAddPropEntry& entry = record.levels[level - 1];
    entry.level = level;
    entry.petKind = kind;
    row.Ints(entry.values, 2, 8);
    return true;
  });
}

// A level that no row filled still yields its untouched entry as long as the kind is present.
const PetAddPropEntry* CConfigPetAddProp::PetAddProp(int32_t level, int32_t petKind) const {
  if (level < 1 || level > kPetLevels) return nullptr;
  const PetAddPropRecord* record = FindIn(m_kinds, petKind);
  return record != nullptr ? &record->levels[level - 1] : nullptr;
}
