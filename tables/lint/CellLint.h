// The designers' lint: while a recorder is active, every cell the readers convert to a number
// whose text is not wholly such a number ("x" read as 0, "12a" read as 12), every cell a reader
// asks for beyond the end of its row, and every flat file whose text does not end its last line
// is recorded, with the file, the row, the column's header name and the text. What the readers
// read does not change. Tables are read on one thread, so the active recorder is plain state
// of that thread's reading, not locked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/TableValue.h"
#include "tables/lint/TableFileShape.h"
#include "tables/reading/DecimalText.h"

class ITableObject;

enum class LintKind {
  kNotANumber,      // a numeric cell whose text is not wholly a 32-bit number
  kMissingCell,     // the row has fewer cells than its reader uses
  kUnendedLastLine  // the file's last line has no line end (the line may be lost)
};

struct LintFinding {
  LintKind kind;
  std::string file;    // the path as the table asked for it
  int32_t row;         // the table's row (0 = the first line after the header); -1 for a file
  int32_t line;        // the file's line (1 = the header); 0 when not known (scripts)
  std::string column;  // the header's name of the column, or the script key
  std::string text;    // the cell's text
  int32_t readAs;      // what the reader took
};

// One line for a designer: file, row and line, column, text and what was read.
std::string DescribeLint(const LintFinding& finding);

class CellLint {
 public:
  CellLint() = default;
  CellLint(const CellLint&) = delete;
  CellLint& operator=(const CellLint&) = delete;

  // Called by the reading steps while this recorder is active.
  void Add(LintFinding finding) { m_findings.push_back(std::move(finding)); }
  const std::vector<LintFinding>& Findings() const { return m_findings; }

 private:
  std::vector<LintFinding> m_findings;
};

// Makes lint the active recorder for its scope, or none for null (the previous one returns
// afterwards).
class CellLintScope {
 public:
  explicit CellLintScope(CellLint* lint);
  ~CellLintScope();
  CellLintScope(const CellLintScope&) = delete;
  CellLintScope& operator=(const CellLintScope&) = delete;

 private:
  CellLint* m_previous;
};

// The file a table is being told about, for its scope (set by the tables' notifications): with
// a recorder active it records an unended last line, and reads the file's header and line
// numbers when the first finding needs them.
class LintedFile {
 public:
  LintedFile(const char* path, ITableObject* table);
  ~LintedFile();
  LintedFile(const LintedFile&) = delete;
  LintedFile& operator=(const LintedFile&) = delete;

 private:
  friend class CellLintHooks;
  // The header and row lines, read on first use.
  const TableFileShape& Shape();

  const char* m_path;
  bool m_flat = false;
  bool m_shapeRead = false;
  TableFileShape m_shape;
  LintedFile* m_previous;
};

// The reading steps' calls. Active() is the one test on the readers' hot path.
class CellLintHooks {
 public:
  static bool Active() { return s_active != nullptr; }
  // Whether a numeric read of cell has nothing to show: a value that is neither text nor the
  // empty value of a missing cell, or a text of one to nine digits and nothing else (nearly
  // every cell), decided without a call.
  static bool PlainNumber(const TableValue* cell) {
    if (cell->tag != kTableText) return cell->tag != kTableEmpty;
    const char* text = cell->payload.text;
    if (text == nullptr) return false;
    int digits = 0;
    while (digits < 9 && DecimalDigit(text + digits) < 10) ++digits;
    return digits > 0 && text[digits] == '\0';
  }
  // cell is the library's value about to be read as an integer (before its conversion);
  // cells is the row's cell count.
  static void NumberCell(int32_t row, int32_t column, const TableValue* cell, int32_t cells);
  // A numeric text that a reader took only in part (readAs: the last number it took).
  static void NumberText(int32_t row, int32_t column, const char* text, int32_t readAs);
  // A text read beyond the end of a row of cells cells.
  static void TextCell(int32_t row, int32_t column, int32_t cells);
  // The index of the script item being read, for the findings of its keys.
  static void ScriptItem(int32_t item) { s_item = item; }
  // A script key whose text is present but was not taken as an integer (fallback stored).
  static void ScriptValue(const char* key, const char* text, int32_t readAs);

 private:
  friend class CellLintScope;
  friend class LintedFile;
  static void Record(LintKind kind, int32_t row, int32_t column, std::string columnName,
                     std::string text, int32_t readAs);

  static CellLint* s_active;
  static LintedFile* s_file;
  static int32_t s_item;
};

// Whether text is wholly one "%d" number within 32 bits (blanks around it allowed).
bool IsWholeNumber(const char* text);
