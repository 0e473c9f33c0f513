/*
 * Gathers rows into one record per pet kind, with the variation number used directly as the slot
 * index. The same range check guards the write in Read and the access in PetBaseProp.
 */
#include "tables/CConfigPetBaseProp.h"

#include "diag/TraceHelper.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"

bool CConfigPetBaseProp::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_kinds.clear();
  return ForEachRow(table, 2, [this](const TableRow& row) {
    const int32_t kind = row.Int(0);
    const int32_t variation = row.Int(1);
    if (variation < 0 || variation >= kPetVariations) {
      LogMessage(Trace(), "%s", table_text::kPetVariationTooHigh);
      return true;
    }
    PetBasePropRecord& record = FindOrAddZero(m_kinds, kind);
    PetBasePropEntry& entry = record.variations[variation];
    // Zeroing first makes a repeated kind and variation replace the earlier row completely.
    entry = ZeroRecord<PetBasePropEntry>();
    entry.variation = variation;
    entry.petKind = kind;
    row.CopyTextTo(entry.name, 2);
    entry.model = row.Int(3);
    // The numbers are split over two arrays: columns 7 to 14 go to values, columns 4 to 6 to
    // extra.
    row.Ints(entry.values, 7, 8);
    row.Ints(entry.extra, 4, 3);
    return true;
  });
}

const PetBasePropEntry* CConfigPetBaseProp::PetBaseProp(int32_t petKind, int32_t variation) const {
  if (variation < 0 || variation >= kPetVariations) return nullptr;
  const PetBasePropRecord* record = FindIn(m_kinds, petKind);
  return record != nullptr ? &record->variations[variation] : nullptr;
}
