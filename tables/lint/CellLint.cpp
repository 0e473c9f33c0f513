/*
 * Collects findings about table cells that do not read as what was asked for, and words them as
 * lines. A CellLintScope installs the recorder, and a LintedFile supplies the path, line numbers
 * and column names for findings made while it lives. Both work through shared static pointers and
 * restore the previous one when destroyed, so nested objects must end in reverse order of
 * creation.
 */
#include "tables/lint/CellLint.h"

#include <cstdio>

#include "tables/reading/CellRef.h"
#include "tables/reading/DecimalText.h"

CellLint* CellLintHooks::s_active = nullptr;
LintedFile* CellLintHooks::s_file = nullptr;
int32_t CellLintHooks::s_item = -1;

bool IsWholeNumber(const char* text) {
  if (text == nullptr) return false;
  while (IsDecimalBlank(*text)) ++text;
  const char* start = text;
  if (*text == '+' || *text == '-') ++text;
  const char* digits = text;
  int64_t magnitude = 0;
  for (; DecimalDigit(text) < 10; ++text) {
    magnitude = magnitude * 10 + DecimalDigit(text);
    // 2147483648 passes for now because its sign is judged after the digits. Stopping at anything
    // larger also keeps long digit runs from overflowing.
    if (magnitude > 2147483648LL) return false;
  }
  // Covers empty, blank and sign-only text.
  if (text == digits) return false;
  // start still points at the sign, so "-2147483648" is accepted and "2147483648" is not.
  if (magnitude == 2147483648LL && *start != '-') return false;
  while (IsDecimalBlank(*text)) ++text;
  return *text == '\0';
}

std::string DescribeLint(const LintFinding& finding) {
  char place[96];
  // A negative row marks a finding without a place; a row without a known line is worded as an
  // item.
  if (finding.row < 0) {
    place[0] = '\0';
  } else if (finding.line > 0) {
    std::snprintf(place, sizeof place, " row %d (line %d)", finding.row, finding.line);
  } else {
    std::snprintf(place, sizeof place, " item %d", finding.row);
  }
  std::string line = finding.file + place;
  char number[16];
  std::snprintf(number, sizeof number, "%d", finding.readAs);
  switch (finding.kind) {
    case LintKind::kNotANumber:
      line += " column " + finding.column + ": \"" + finding.text + "\" is not a number, read as " +
              number;
      break;
    case LintKind::kMissingCell:
      line += " column " + finding.column + ": missing, the row has only " + finding.text +
              " cells";
      break;
    case LintKind::kUnendedLastLine:
      line += ": the last line has no line end (the file may be cut short)";
      break;
  }
  return line;
}

CellLintScope::CellLintScope(CellLint* lint) : m_previous(CellLintHooks::s_active) {
  CellLintHooks::s_active = lint;
}

CellLintScope::~CellLintScope() { CellLintHooks::s_active = m_previous; }

namespace {

bool IsFlatFile(const char* path) {
  size_t length = 0;
  while (path[length] != '\0') ++length;
  // Keeps end from pointing before the start of a short path.
  if (length < 3) return false;
  const char* end = path + length - 3;
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return upper(end[0]) == 'C' && upper(end[1]) == 'S' &&
         (upper(end[2]) == 'V' || upper(end[2]) == 'E');
}

}  // namespace

LintedFile::LintedFile(const char* path, ITableObject* table)
    : m_path(path != nullptr ? path : ""), m_previous(CellLintHooks::s_file) {
  // Set before the early return below, so findings carry the path even when the file is not a flat
  // one. The path pointer itself is kept, so its text must outlive this object.
  CellLintHooks::s_file = this;
  if (!CellLintHooks::Active() || table == nullptr || !IsFlatFile(m_path)) return;
  m_flat = true;
  if (!TableFileEndsLastLine(m_path)) {
    CellLintHooks::s_active->Add({LintKind::kUnendedLastLine, m_path, -1, 0, "", "", 0});
  }
}

const TableFileShape& LintedFile::Shape() {
  // The file's shape is read once, on the first finding that needs it. For a file that is not flat
  // it stays as constructed.
  if (m_flat && !m_shapeRead) m_shape = ReadTableFileShape(m_path);
  m_shapeRead = true;
  return m_shape;
}

LintedFile::~LintedFile() { CellLintHooks::s_file = m_previous; }

// Uses s_active without testing it, so a recorder must be active; ParseLevelValues checks Active()
// before its call for this reason.
void CellLintHooks::Record(LintKind kind, int32_t row, int32_t column, std::string columnName,
                           std::string text, int32_t readAs) {
  LintFinding finding{kind, "", row, 0, std::move(columnName), std::move(text), readAs};
  if (s_file != nullptr) {
    finding.file = s_file->m_path;
    const TableFileShape& shape = s_file->Shape();
    if (row >= 0 && static_cast<size_t>(row) < shape.rowLines.size()) {
      finding.line = shape.rowLines[row];
    }
    // A name handed in by the hook takes precedence over the one from the file's shape.
    if (column >= 0 && static_cast<size_t>(column) < shape.columns.size() &&
        finding.column.empty()) {
      finding.column = shape.columns[column];
    }
  }
  // Without a name the index stands in, so column 7 is reported as "7".
  if (finding.column.empty()) finding.column = std::to_string(column);
  s_active->Add(std::move(finding));
}

void CellLintHooks::NumberCell(int32_t row, int32_t column, const TableValue* cell,
                               int32_t cells) {
  // Tested first, so cell is not touched when the column lies outside the row.
  if (column < 0 || column >= cells) {
    Record(LintKind::kMissingCell, row, column, "", std::to_string(cells), 0);
    return;
  }
  // This check has to come before AsInt on the same cell, which replaces the text by its number
  // and leaves nothing to report.
  if (cell->tag != kTableText) return;  // already a number, or an empty value
  const char* text = cell->payload.text != nullptr ? cell->payload.text : "";
  if (IsWholeNumber(text)) return;
  Record(LintKind::kNotANumber, row, column, "", text, ParseLeadingInt(text));
}

// Does not test the text again, as the caller has judged it: "1|2|3|4x" arrives from
// ParseLevelValues with 4 as readAs.
void CellLintHooks::NumberText(int32_t row, int32_t column, const char* text, int32_t readAs) {
  Record(LintKind::kNotANumber, row, column, "", text, readAs);
}

void CellLintHooks::TextCell(int32_t row, int32_t column, int32_t cells) {
  if (column >= 0 && column < cells) return;
  Record(LintKind::kMissingCell, row, column, "", std::to_string(cells), 0);
}

void CellLintHooks::ScriptValue(const char* key, const char* text, int32_t readAs) {
  // A script value has no column, so -1 is passed and the key serves as the name; s_item takes the
  // place of the row.
  Record(LintKind::kNotANumber, s_item, -1, key != nullptr ? key : "", text, readAs);
}
