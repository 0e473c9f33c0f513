// Touches every cell of a loaded table and the lookups by name (on the first rows and columns,
// keeping each run linear), so that the sanitizers see them.
#pragma once

#include <cstring>

#include "tablekeep/TableBase.h"

inline void WalkTable(tablekeep::CTableBase& table) {
  ITableObject* header = table.Header();
  volatile size_t bytes = 0;
  for (int32_t r = -1; r <= table.GetCount(); ++r) {
    const TableValue* value = table.ItemByIndex(r);
    if (value->tag != kTableObject) continue;
    ITableObject* row = value->payload.object;
    for (int32_t c = -1; c <= row->GetCount(); ++c) {
      const TableValue* cell = row->GetByIndex(c);
      if (cell->tag == kTableText) bytes = bytes + std::strlen(cell->payload.text);
    }
    const TableValue* first = row->ItemByIndex(0);
    if (r < 64 && first->tag == kTableText && table.GetByName(first->payload.text)->tag != kTableObject) {
      __builtin_trap();  // a row must be found by its own first cell
    }
    for (int32_t h = 0; h < header->GetCount() && h < 8; ++h) {
      row->GetByName(header->ItemByIndex(h)->payload.text);
    }
  }
}
