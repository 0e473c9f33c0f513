// What CCseTable and CCsvTable share: the header, the rows in file order and a copy of each
// row's first cell as read (so a row is still found by name after a reader converted that cell
// in place), and the lookups over them.
#pragma once

#include <cstdint>
#include <deque>

#include "sdk/ITableObject.h"
#include "tablekeep/RowArena.h"
#include "tablekeep/SplitLine.h"
#include "tablekeep/TableRow.h"

namespace tablekeep {

class CTableBase : public ITableObject {
 public:
  CTableBase(const CTableBase&) = delete;
  CTableBase& operator=(const CTableBase&) = delete;

  int32_t GetCount() override;
  TableValue* GetByName(const char* name) override;
  TableValue* GetByIndex(int32_t index) override;
  TableValue* ItemByName(const char* name) override;
  TableValue* ItemByIndex(int32_t index) override;

  // Called by the rows: the index of the header cell equal to name (ASCII case-insensitive),
  // walking the header through its interface; -1 when there is none.
  int32_t ColumnIndex(const char* name);
  // The header row, for the table tool (lookups never return it).
  ITableObject* Header() { return &m_header; }
  // The separator the header chose: ',' or ' '.
  char Separator() const { return m_separator; }

 protected:
  CTableBase() : m_header(this) {}
  ~CTableBase();

  // Splits the header line, choosing the file's separator from it.
  bool SplitHeader(char* line);
  // Splits a data line into a new row. Returns the row (owned by the caller until kept), or
  // null when it cannot be created or split.
  CTableRow* SplitRow(char* line);
  // Appends a row that has at least one cell. False when memory runs out (row not kept).
  bool KeepRow(CTableRow* row);
  int32_t RowListSize() const { return static_cast<int32_t>(m_rows.size()); }
  // Releases every row and empties rows and keys.
  void ReleaseRows();

 private:
  CRowArena m_arena;  // declared first: freed after every row is released
  // Chunked lists: growing them never moves the values handed out, nor copies them.
  std::deque<TableValue> m_rows;
  std::deque<const char*> m_keys;  // copies in m_arena of each row's first cell as read
  CTableRow m_header;
  char m_separator = ' ';
  LineCells m_cells;  // scratch of the line being split
};

}  // namespace tablekeep
