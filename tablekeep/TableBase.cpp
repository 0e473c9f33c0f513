/*
 * Cuts lines into a header and rows stored in the arena, and answers lookups by name or index. A
 * load calls SplitHeader first, because it picks the separator that AddRow cuts with. Both reserve
 * room for the largest possible cell count, cut the line, and commit just what its cells used.
 * m_rows and m_keys run in parallel: entry i of each belongs to the same row.
 */
#include "tablekeep/TableBase.h"

#include <cstring>
#include <new>

#include "tablekeep/AsciiText.h"
#include "tablekeep/SharedEmpty.h"

namespace tablekeep {

namespace {

constexpr size_t kCellRoom = static_cast<size_t>(kMaxCells) * sizeof(TableValue);
constexpr size_t kRowRoom = kRowBytes + kCellRoom;
// The first block holds the rows of this much text (or of the whole text, when shorter) at
// four arena bytes per text byte; later blocks follow the ratio seen so far.
constexpr size_t kSampleBytes = 64 * 1024;
constexpr double kMaxBlock = 1024.0 * 1024.0 * 1024.0;

}  // namespace

// The derived table's members, its text among them, are already destroyed here, so ReleaseRows
// must not read keys or cell text.
CTableBase::~CTableBase() { ReleaseRows(); }

int32_t CTableBase::GetCount() { return RowListSize(); }

TableValue* CTableBase::GetByName(const char* name) {
  if (name == nullptr) return SharedEmptyValue();
  const int32_t count = static_cast<int32_t>(m_keys.size());
  for (int32_t i = 0; i < count; ++i) {
    // With duplicate names, the first row in file order wins.
    if (EqualNoCase(m_keys[i].key, name)) return GetByIndex(i);
  }
  return SharedEmptyValue();
}

TableValue* CTableBase::GetByIndex(int32_t index) {
  // An overriding GetCount can answer less than the list holds, as CCsvTable's does during a load,
  // so both limits are checked.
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
    // A cell whose tag is no longer text has no text pointer to compare.
    if (cell->tag == kTableText && EqualNoCase(cell->payload.text, name)) return i;
  }
  return -1;
}

// For example, 400000 arena bytes used after 100000 of 300000 text bytes give 4 * 200000 * 1.125 =
// 900000, plus kRowRoom so that a row of full width still fits.
size_t CTableBase::NextBlockSize(const TextProgress& progress) const {
  // CCseText's position can reach its length + 1, where a plain unsigned difference would wrap
  // around.
  const size_t left = progress.total > progress.done ? progress.total - progress.done : 0;
  if (progress.done < kSampleBytes || m_arena.Used() == 0) {
    return kRowRoom + 4 * (left < kSampleBytes ? left : kSampleBytes);
  }
  // The rest of the text at the ratio seen so far, and an eighth more.
  double estimate = static_cast<double>(m_arena.Used()) / static_cast<double>(progress.done) *
                    static_cast<double>(left) * 1.125;
  if (estimate > kMaxBlock) estimate = kMaxBlock;
  return kRowRoom + static_cast<size_t>(estimate);
}

void* CTableBase::Reserve(size_t size, const TextProgress& progress) {
  void* room = m_arena.Room(size);
  return room != nullptr ? room : m_arena.NewBlock(size, NextBlockSize(progress));
}

bool CTableBase::SplitHeader(const LineSpan& line, const TextProgress& progress) {
  // Has to precede the cut, which overwrites the commas with NUL.
  m_separator = ChooseSeparator(line);
  auto* cells = static_cast<TableValue*>(Reserve(kCellRoom, progress));
  if (cells == nullptr) return false;
  const int32_t count = SplitLine(line, m_separator, m_separator == ',', cells);
  m_arena.Commit(static_cast<size_t>(count) * sizeof(TableValue));
  m_header.Set(cells, line.start, count);
  return true;
}

bool CTableBase::AddRow(const LineSpan& line, const TextProgress& progress) {
  void* room = Reserve(kRowRoom, progress);
  if (room == nullptr) return false;
  auto* cells = reinterpret_cast<TableValue*>(static_cast<char*>(room) + kRowBytes);
  const int32_t count = SplitLine(line, m_separator, m_separator == ',', cells);
  // Nothing was committed, so the next line reuses this room.
  if (count == 0) return true;  // a line without cells takes no row
  CTableRow* row = new (room) CTableRow(this);
  row->Set(cells, line.start, count);
  TableValue value = {};
  value.tag = kTableObject;
  value.payload.object = row;
  try {
    m_keys.push_back(RowKey{cells[0].payload.text, row});
    m_rows.push_back(value);
  } catch (const std::bad_alloc&) {
    // The key went in but the value did not; dropping the key keeps the two lists parallel.
    if (m_keys.size() > m_rows.size()) m_keys.pop_back();
    return false;
  }
  m_arena.Commit(kRowBytes + static_cast<size_t>(count) * sizeof(TableValue));
  return true;
}

LineSpan CTableBase::CopyLine(const LineSpan& line, const TextProgress& progress) {
  const size_t size = static_cast<size_t>(line.length) + 1 + kScanPadding;
  auto* copy = static_cast<char*>(Reserve(size, progress));
  if (copy == nullptr) return LineSpan();
  std::memcpy(copy, line.start, static_cast<size_t>(line.length));
  std::memset(copy + line.length, 0, size - static_cast<size_t>(line.length));
  // Committed at once: cells will point into the copy, and the room reserved for them must start
  // after it.
  m_arena.Commit(size);
  LineSpan result;
  result.start = copy;
  result.length = line.length;
  return result;
}

void CTableBase::ReleaseRows() {
  // A row as made owns nothing beyond its arena storage: only what a reader may have put into
  // a row value in its place is released.
  auto key = m_keys.cbegin();
  for (const TableValue& value : m_rows) {
    // The iterator advances for every value, whatever its tag, to stay on the same row.
    const ITableObject* made = (key++)->row;
    if (value.tag == kTableObject && value.payload.object != nullptr && value.payload.object != made) {
      value.payload.object->Release();
    }
  }
  m_rows.clear();
  m_keys.clear();
}

}  // namespace tablekeep
