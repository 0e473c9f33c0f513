// What CCseTable and CCsvTable share: the header, the rows in file order and, for each row, its
// first cell's text as read (so a row is still found by name after a reader converted that
// cell in place), and the lookups over them. The cut lines stay in the text buffer that the
// derived table holds; rows and cells live in the table's arena.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "sdk/ITableObject.h"
#include "tablekeep/RowArena.h"
#include "tablekeep/SplitLine.h"
#include "tablekeep/TableRow.h"

namespace tablekeep {

// How far a load has come through its text, in bytes: sizes the arena's blocks.
struct TextProgress {
  size_t done = 0;
  size_t total = 0;
};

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

  // Cuts the header line in place, choosing the file's separator from it. False when memory
  // runs out.
  bool SplitHeader(const LineSpan& line, const TextProgress& progress);
  // Cuts a data line in place into a new row and keeps it when it has cells. False when
  // memory runs out (nothing kept).
  bool AddRow(const LineSpan& line, const TextProgress& progress);
  // A copy of line in the arena, with room for the scan after it; for lines that cannot be cut
  // where they lie. An empty span when memory runs out.
  LineSpan CopyLine(const LineSpan& line, const TextProgress& progress);
  int32_t RowListSize() const { return static_cast<int32_t>(m_rows.size()); }
  // Releases every row and empties rows and keys.
  void ReleaseRows();

 private:
  // What the table keeps beside each row value: the row's first cell text as read (in the
  // table's own text) and the row as made.
  struct RowKey {
    const char* key;
    const ITableObject* row;
  };

  // Room for size bytes in the arena (a new block sized for the rest of the text when the
  // current one is short); null when memory runs out.
  void* Reserve(size_t size, const TextProgress& progress);
  size_t NextBlockSize(const TextProgress& progress) const;

  CRowArena m_arena;  // declared first: freed after every row is released
  // Chunked lists: growing them moves nothing and copies nothing.
  std::deque<TableValue> m_rows;
  std::deque<RowKey> m_keys;
  CTableRow m_header;
  char m_separator = ' ';
};

}  // namespace tablekeep
