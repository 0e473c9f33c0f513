#include "tablekeep/TableRow.h"

#include <cstdlib>
#include <cstring>

#include "tablekeep/SharedEmpty.h"
#include "tablekeep/TableBase.h"

namespace tablekeep {

CTableRow::~CTableRow() {
  std::free(m_cells);
  std::free(m_text);
}

int32_t CTableRow::GetCount() { return m_cellCount; }

TableValue* CTableRow::GetByName(const char* name) {
  if (m_owner == nullptr) return SharedEmptyValue();
  return GetByIndex(m_owner->ColumnIndex(name));
}

TableValue* CTableRow::GetByIndex(int32_t index) {
  if (index < 0 || index >= m_cellCount) return SharedEmptyValue();
  return &m_cells[index];
}

TableValue* CTableRow::ItemByName(const char* name) { return GetByName(name); }

TableValue* CTableRow::ItemByIndex(int32_t index) { return GetByIndex(index); }

void CTableRow::Release() { delete this; }

bool CTableRow::Assign(const char* line, int32_t length, const int32_t* offsets, int32_t count) {
  char* text = static_cast<char*>(std::malloc(length > 0 ? length : 1));
  TableValue* cells = nullptr;
  if (count > 0) cells = static_cast<TableValue*>(std::calloc(count, sizeof(TableValue)));
  if (text == nullptr || (count > 0 && cells == nullptr)) {
    std::free(text);
    std::free(cells);
    return false;
  }
  std::memcpy(text, line, length);
  for (int32_t i = 0; i < count; ++i) {
    cells[i].tag = kTableText;
    cells[i].payload.text = text + offsets[i];
  }
  std::free(m_cells);
  std::free(m_text);
  m_text = text;
  m_cells = cells;
  m_cellCount = count;
  return true;
}

const char* CTableRow::FirstCellText() const {
  if (m_cellCount <= 0) return nullptr;
  return m_cells[0].payload.text;
}

}  // namespace tablekeep
