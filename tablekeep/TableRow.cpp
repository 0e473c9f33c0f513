/*
 * Answers cell lookups by name or by index from the cell array that the table supplies through
 * Set. The owning table turns a name into a column index, and CellAt does the bounds check.
 */
#include "tablekeep/TableRow.h"

#include "tablekeep/SharedEmpty.h"
#include "tablekeep/TableBase.h"

namespace tablekeep {

TableValue* CTableRow::CellAt(int32_t index) {
  // Covers a row before Set as well, since its count is still 0 and no index passes.
  if (index < 0 || index >= m_cellCount) return SharedEmptyValue();
  return &m_cells[index];
}

int32_t CTableRow::GetCount() { return m_cellCount; }

TableValue* CTableRow::GetByName(const char* name) {
  if (m_owner == nullptr) return SharedEmptyValue();
  return CellAt(m_owner->ColumnIndex(name));
}

TableValue* CTableRow::GetByIndex(int32_t index) { return CellAt(index); }

TableValue* CTableRow::ItemByName(const char* name) { return GetByName(name); }

TableValue* CTableRow::ItemByIndex(int32_t index) { return CellAt(index); }

void CTableRow::Release() { this->~CTableRow(); }

void CTableRow::Set(TableValue* cells, char* text, int32_t count) {
  m_cells = cells;
  m_text = text;
  m_cellCount = count;
}

}  // namespace tablekeep
