#include "tablekeep/TableRow.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "tablekeep/RowArena.h"
#include "tablekeep/SharedEmpty.h"
#include "tablekeep/SplitLine.h"
#include "tablekeep/TableBase.h"

namespace tablekeep {

namespace {

constexpr size_t kRowBytes = (sizeof(CTableRow) + alignof(TableValue) - 1) & ~(alignof(TableValue) - 1);

size_t CellBytes(const LineCells& cells) {
  return static_cast<size_t>(cells.count) * sizeof(TableValue);
}

}  // namespace

CTableRow::~CTableRow() { std::free(m_storage); }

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

void CTableRow::Release() { this->~CTableRow(); }

CTableRow* CTableRow::Create(CTableBase* owner, CRowArena& arena, const char* line,
                             const LineCells& cells) {
  void* block = arena.Allocate(kRowBytes + CellBytes(cells) + static_cast<size_t>(cells.length));
  if (block == nullptr) return nullptr;
  CTableRow* row = new (block) CTableRow(owner);
  auto* bytes = static_cast<char*>(block);
  row->Fill(reinterpret_cast<TableValue*>(bytes + kRowBytes), bytes + kRowBytes + CellBytes(cells),
            line, cells);
  return row;
}

bool CTableRow::Assign(const char* line, const LineCells& cells) {
  void* block = std::malloc(CellBytes(cells) + static_cast<size_t>(cells.length));
  if (block == nullptr) return false;
  std::free(m_storage);
  m_storage = block;
  auto* bytes = static_cast<char*>(block);
  Fill(reinterpret_cast<TableValue*>(bytes), bytes + CellBytes(cells), line, cells);
  return true;
}

void CTableRow::Fill(TableValue* cells, char* text, const char* line, const LineCells& lineCells) {
  std::memcpy(text, line, static_cast<size_t>(lineCells.length));
  TableValue cell = {};
  cell.tag = kTableText;
  for (int32_t i = 0; i < lineCells.count; ++i) {
    cell.payload.text = text + lineCells.offsets[i];
    cells[i] = cell;
  }
  m_cells = cells;
  m_text = text;
  m_cellCount = lineCells.count;
}

const char* CTableRow::FirstCellText() const {
  if (m_cellCount <= 0) return nullptr;
  return m_cells[0].payload.text;
}

}  // namespace tablekeep
