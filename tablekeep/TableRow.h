// One parsed line of a flat table: a text value per cell, pointing into the line's text where
// the table holds it. Rows belong to their table, which releases them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sdk/ITableObject.h"

namespace tablekeep {

class CTableBase;

class CTableRow final : public ITableObject {
 public:
  explicit CTableRow(CTableBase* owner) : m_owner(owner) {}
  CTableRow(const CTableRow&) = delete;
  CTableRow& operator=(const CTableRow&) = delete;

  int32_t GetCount() override;
  TableValue* GetByName(const char* name) override;
  TableValue* GetByIndex(int32_t index) override;
  TableValue* ItemByName(const char* name) override;
  TableValue* ItemByIndex(int32_t index) override;
  // Destroys a row; its storage returns with its table's arena. Never called on a header.
  void Release() override;
  virtual ~CTableRow() = default;

  // Called by the table while it loads: the row's cells (count of them) and the cut line they
  // point into, both owned by the table.
  void Set(TableValue* cells, char* text, int32_t count);

 private:
  // The cell at index, or the shared empty value outside the row: what every lookup answers.
  inline TableValue* CellAt(int32_t index);

  CTableBase* m_owner;
  TableValue* m_cells = nullptr;
  char* m_text = nullptr;
  int32_t m_cellCount = 0;
};

// Bytes of a row object in the arena, rounded so that its cells can follow it.
constexpr size_t kRowBytes = (sizeof(CTableRow) + alignof(TableValue) - 1) & ~(alignof(TableValue) - 1);

}  // namespace tablekeep
