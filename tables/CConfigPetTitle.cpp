/*
 * Rebuilds the title map from the table's rows and answers lookups by id from it. A null table is
 * refused before the clear, so the old titles survive it.
 */
#include "tables/CConfigPetTitle.h"

#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

bool CConfigPetTitle::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_titles.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    PetTitleRecord record = ZeroRecord<PetTitleRecord>();
    record.titleId = row.Int(0);
    // The size includes the terminator, leaving kPetTitleLength characters for text.
    CopyText(record.title, kPetTitleLength + 1, row.Text(1));
    StoreUnderKey(m_titles, record.titleId, record);
    return true;
  });
}

const PetTitleRecord* CConfigPetTitle::FindPetTitle(int32_t titleId) const {
  return FindIn(m_titles, titleId);
}
