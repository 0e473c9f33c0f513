/*
 * Keeps one record per key in a map that Read empties and refills, and answers lookups with a
 * pointer into that map or with a single value.
 */
#include "tables/CConfigCreatureProp.h"

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

bool CConfigCreatureProp::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  // Comes after the null check, so a call without a table keeps the previous records.
  m_props.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    CreaturePropRecord prop = ZeroRecord<CreaturePropRecord>();
    prop.key = row.Int(1);
    row.CopyTextTo(prop.name, 2);
    row.Ints(prop.values, 3, 7);
    StoreUnderKey(m_props, prop.key, prop);
    return true;
  });
}

int32_t CConfigCreatureProp::CreaturePropValue(int32_t key) {
  const CreaturePropRecord* prop = FindCreatureProp(key);
  // values starts at column 3, so values[1] is column 4. An unknown key gives 0, just as a stored
  // 0 does.
  return prop != nullptr ? prop->values[1] : 0;
}

const CreaturePropRecord* CConfigCreatureProp::FindCreatureProp(int32_t key) {
  auto found = m_props.find(key);
  return found != m_props.end() ? &found->second : nullptr;
}
