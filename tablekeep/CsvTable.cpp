/*
 * Reads a CSV stream whole, cuts its first piece as the header and the others as rows, and drops
 * the rows if one fails.
 */
#include "tablekeep/CsvTable.h"

namespace tablekeep {

int32_t CCsvTable::GetCount() { return m_rowCount; }

void CCsvTable::Release() { delete this; }

ITableObject* CCsvTable::AsTableObject() { return this; }

bool CCsvTable::LoadFile(const char* path) {
  if (path == nullptr) return false;
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return false;
  const bool ok = LoadStream(file);
  std::fclose(file);
  return ok;
}

TextProgress CCsvTable::Progress() const {
  TextProgress progress;
  progress.done = m_text.Position();
  progress.total = m_text.Length();
  return progress;
}

bool CCsvTable::NextPiece(LineSpan* piece, bool* ok) {
  bool cut = false;
  if (!m_text.NextPiece(piece, &cut)) return false;
  if (cut) {
    *piece = CopyLine(*piece, Progress());
    *ok = piece->start != nullptr;
  }
  // The caller sets *ok to true beforehand; a false result with *ok still true is the end of the
  // text.
  return *ok;
}

bool CCsvTable::LoadStream(std::FILE* file) {
  if (!m_text.Read(file)) return false;
  LineSpan piece;
  bool ok = true;
  if (!NextPiece(&piece, &ok) || !SplitHeader(piece, Progress())) return false;
  while (ok && NextPiece(&piece, &ok)) ok = AddRow(piece, Progress());
  if (ok) {
    // Set only once the load has succeeded: until then GetCount answers 0 and GetByIndex the
    // shared empty value.
    m_rowCount = RowListSize();
  } else {
    ReleaseRows();
  }
  return ok;
}

}  // namespace tablekeep
