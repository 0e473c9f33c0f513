// The reading steps that every data table shares, written once: zero-filled records, truncating
// text copies, the walk over a flat table's rows from a start row, and the walk over the items
// of a structured script's list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "sdk/IResMgr.h"
#include "sdk/ITableObject.h"
#include "tables/lint/CellLint.h"
#include "tables/reading/CellRef.h"

// A record of 32-bit fields and character arrays with every byte zero.
template <class Record>
Record ZeroRecord() {
  static_assert(std::is_trivially_copyable<Record>::value, "records are plain data");
  Record record;
  std::memset(&record, 0, sizeof record);
  return record;
}

// Copies text into a fixed array of size bytes: at most size - 1 bytes and a terminating zero;
// the rest of the array keeps its zeros. A null text copies as "".
inline void CopyText(char* destination, size_t size, const char* text) {
  if (size == 0) return;
  size_t length = 0;
  if (text != nullptr) {
    while (length + 1 < size && text[length] != '\0') ++length;
    std::memcpy(destination, text, length);
  }
  destination[length] = '\0';
}

template <size_t N>
void CopyText(char (&destination)[N], const char* text) {
  CopyText(destination, N, text);
}

// One row of a flat table during a read: each cell is reached by its column index through
// the library's row (as CellRef's Row(i).Cell(c) does); a missing cell reads as 0 or "". With
// a lint recorder active, every numeric read and every missing cell is shown to it first.
class TableRow {
 public:
  TableRow(const CellRef& table, int32_t index) : m_row(table.Row(index).Object()), m_index(index) {}

  int32_t Index() const { return m_index; }
  int32_t CellCount() const { return m_row != nullptr ? m_row->GetCount() : 0; }
  int32_t Int(int32_t column) const {
    if (m_row == nullptr) return 0;
    TableValue* cell = m_row->ItemByIndex(column);
    if (CellLintHooks::Active() && !CellLintHooks::PlainNumber(cell))
      CellLintHooks::NumberCell(m_index, column, cell, CellCount());
    return CellRef::ToInt(cell);
  }
  const char* Text(int32_t column) const {
    if (m_row == nullptr) return "";
    if (CellLintHooks::Active()) CellLintHooks::TextCell(m_index, column, CellCount());
    return CellRef::ToText(m_row->ItemByIndex(column));
  }
  template <size_t N>
  void CopyTextTo(char (&destination)[N], int32_t column) const {
    CopyText(destination, Text(column));
  }
  // Reads count consecutive columns starting at first as integers.
  void Ints(int32_t* destination, int32_t first, int32_t count) const {
    for (int32_t i = 0; i < count; ++i) destination[i] = Int(first + i);
  }

 private:
  ITableObject* m_row;
  int32_t m_index;
};

// Calls read(row) for every row of table from firstRow to the last one, in file order; stops
// early when read returns false and then answers false. A null table answers false.
template <class ReadRow>
bool ForEachRow(ITableObject* table, int32_t firstRow, ReadRow&& read) {
  if (table == nullptr) return false;
  const CellRef bound(table);
  const int32_t count = bound.RowCount();
  for (int32_t index = firstRow < 0 ? 0 : firstRow; index < count; ++index) {
    if (!read(TableRow(bound, index))) return false;
  }
  return true;
}

// The root's child list at index (list 0 is the first child), or null.
inline ResScriptNode* ScriptList(ResScriptNode* root, int32_t index) {
  return root != nullptr ? root->Item(index) : nullptr;
}

// Calls read(item) for every non-null item of list in order; stops early when read returns
// false and then answers false.
template <class ReadItem>
bool ForEachItem(ResScriptNode* list, ReadItem&& read) {
  const int32_t count = list->Count();
  for (int32_t index = 0; index < count; ++index) {
    ResScriptNode* item = list->Item(index);
    if (CellLintHooks::Active()) CellLintHooks::ScriptItem(index);
    if (item != nullptr && !read(item)) return false;
  }
  return true;
}

// Reading keyed values of one script item. A key whose text is there but is no integer takes
// the fallback, and is shown to an active lint recorder.
inline int32_t ScriptInt(ResScriptNode* item, const char* key, int32_t fallback) {
  int32_t value = fallback;
  if (!item->GetInt(key, &value, fallback) && CellLintHooks::Active()) {
    const char* text = item->GetText(key);
    if (text != nullptr) CellLintHooks::ScriptValue(key, text, value);
  }
  return value;
}

template <size_t N>
void ScriptText(ResScriptNode* item, const char* key, char (&destination)[N]) {
  CopyText(destination, item->GetText(key));
}

template <size_t N>
void ScriptInts(ResScriptNode* item, const char* key, int32_t (&destination)[N]) {
  item->GetInts(key, destination, static_cast<int32_t>(N));
}
