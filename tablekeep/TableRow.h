// One parsed line of a flat table: a private copy of the line and a text value per cell
// pointing into it. Rows belong to their table, which releases them.
#pragma once

#include <cstdint>

#include "sdk/ITableObject.h"

namespace tablekeep {

class CRowArena;
class CTableBase;
struct LineCells;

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
  // Destroys a row made by Create; its storage returns with its table's arena. Never called on
  // a table's header.
  void Release() override;
  virtual ~CTableRow();

  // A new row of owner holding a copy of the cut line: the object, its cells and its text in
  // one piece of arena (the owner's). Null when memory runs out.
  static CTableRow* Create(CTableBase* owner, CRowArena& arena, const char* line,
                           const LineCells& cells);
  // Fills a row held by value (a table's header) with a copy of the cut line. False (row
  // unchanged) when memory runs out.
  bool Assign(const char* line, const LineCells& cells);
  // Text of cell 0, or null when the row has no cells.
  const char* FirstCellText() const;

 private:
  // Copies the line into text and points one text cell at each offset.
  void Fill(TableValue* cells, char* text, const char* line, const LineCells& lineCells);

  CTableBase* m_owner;
  TableValue* m_cells = nullptr;
  char* m_text = nullptr;
  int32_t m_cellCount = 0;
  void* m_storage = nullptr;  // the separate block of cells and text (Assign only)
};

}  // namespace tablekeep
