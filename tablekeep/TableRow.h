// One parsed line of a flat table: a private copy of the line and a text value per cell
// pointing into it. Rows belong to their table, which releases them.
#pragma once

#include <cstdint>

#include "sdk/ITableObject.h"

namespace tablekeep {

class CTableBase;

class CTableRow : public ITableObject {
 public:
  explicit CTableRow(CTableBase* owner) : m_owner(owner) {}
  CTableRow(const CTableRow&) = delete;
  CTableRow& operator=(const CTableRow&) = delete;

  int32_t GetCount() override;
  TableValue* GetByName(const char* name) override;
  TableValue* GetByIndex(int32_t index) override;
  TableValue* ItemByName(const char* name) override;
  TableValue* ItemByIndex(int32_t index) override;
  void Release() override;
  virtual ~CTableRow();

  // Called by SplitLine: copies length bytes of line and makes one text cell at each of the
  // count offsets into the copy. False (row unchanged) when memory runs out.
  bool Assign(const char* line, int32_t length, const int32_t* offsets, int32_t count);
  // Text of cell 0, or null when the row has no cells.
  const char* FirstCellText() const;

 private:
  CTableBase* m_owner;
  TableValue* m_cells = nullptr;
  char* m_text = nullptr;
  int32_t m_cellCount = 0;
};

}  // namespace tablekeep
