/*
 * Keeps one text record per effect id in a hash map and returns a shared zero record for ids it
 * does not hold, so the lookup never gives null.
 */
#include "tables/CConfigMSEffectLevel.h"

#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

CConfigMSEffectLevel::CConfigMSEffectLevel(TableServices& services)
    : CConfigTable(services), m_empty(ZeroRecord<MSEffectLevelRecord>()) {}

bool CConfigMSEffectLevel::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_effects.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    MSEffectLevelRecord record = ZeroRecord<MSEffectLevelRecord>();
    record.effectId = row.Int(0);
    row.CopyTextTo(record.text, 1);
    m_effects.insert_or_assign(record.effectId, record);
    return true;
  });
}

const MSEffectLevelRecord* CConfigMSEffectLevel::MSEffectLevel(uint16_t effectId) const {
  // Rows are stored under the full 32-bit id, so one with id 70000 is kept but cannot be asked for
  // here.
  const MSEffectLevelRecord* record = FindIn(m_effects, static_cast<int32_t>(effectId));
  return record != nullptr ? record : &m_empty;
}
