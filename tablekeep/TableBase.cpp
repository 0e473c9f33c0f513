#include "tablekeep/TableBase.h"

#include <cstring>
#include <new>

#include "tablekeep/AsciiText.h"
#include "tablekeep/SharedEmpty.h"
#include "tablekeep/SplitLine.h"

namespace tablekeep {

CTableBase::~CTableBase() { ReleaseRows(); }

int32_t CTableBase::GetCount() { return RowListSize(); }

TableValue* CTableBase::GetByName(const char* name) {
  if (name == nullptr) return SharedEmptyValue();
  const int32_t count = static_cast<int32_t>(m_keys.size());
  for (int32_t i = 0; i < count; ++i) {
    if (EqualNoCase(m_keys[i], name)) return GetByIndex(i);
  }
  return SharedEmptyValue();
}

TableValue* CTableBase::GetByIndex(int32_t index) {
  if (index < 0 || index >= GetCount() || index >= RowListSize()) return SharedEmptyValue();
  return &m_rows[index];
}

TableValue* CTableBase::ItemByName(const char* name) { return GetByName(name); }

TableValue* CTableBase::ItemByIndex(int32_t index) { return GetByIndex(index); }

int32_t CTableBase::ColumnIndex(const char* name) {
  if (name == nullptr) return -1;
  const int32_t count = m_header.GetCount();
  for (int32_t i = 0; i < count; ++i) {
    const TableValue* cell = m_header.ItemByIndex(i);
    if (cell->tag == kTableText && EqualNoCase(cell->payload.text, name)) return i;
  }
  return -1;
}

bool CTableBase::SplitHeader(char* line) {
  m_separator = ChooseSeparator(line);
  SplitLine(line, m_separator, m_separator == ',', &m_cells);
  return m_header.Assign(line, m_cells);
}

CTableRow* CTableBase::SplitRow(char* line) {
  SplitLine(line, m_separator, m_separator == ',', &m_cells);
  return CTableRow::Create(this, m_arena, line, m_cells);
}

bool CTableBase::KeepRow(CTableRow* row) {
  const char* first = row->FirstCellText();
  const size_t size = std::strlen(first) + 1;
  char* key = static_cast<char*>(m_arena.Allocate(size));
  if (key == nullptr) return false;
  std::memcpy(key, first, size);
  try {
    m_keys.push_back(key);
    TableValue value = {};
    value.tag = kTableObject;
    value.payload.object = row;
    m_rows.push_back(value);
  } catch (const std::bad_alloc&) {
    if (m_keys.size() > m_rows.size()) m_keys.pop_back();
    return false;
  }
  return true;
}

void CTableBase::ReleaseRows() {
  for (TableValue& value : m_rows) {
    if (value.tag == kTableObject && value.payload.object != nullptr) {
      value.payload.object->Release();
    }
  }
  m_rows.clear();
  m_keys.clear();
}

}  // namespace tablekeep
