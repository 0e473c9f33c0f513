// Cutting one line of a flat table into cells (the same rule for the header and every row of
// both readers). Lines are cut where they lie, in the text the table owns, so that a cell's
// text is never copied.
#pragma once

#include <cstdint>

#include "sdk/TableValue.h"
#include "tablekeep/TableLimits.h"

namespace tablekeep {

// Bytes past a line's end that the scan reads (and ignores): the text buffers of both
// readers, and any other home of a line, keep this many readable bytes after their end.
constexpr int32_t kScanPadding = 64;

// One line where it lies: length bytes at start. When the line holds no CR, LF or NUL of its
// own, start[length] is still the line's to overwrite (its CR, or a spare byte).
struct LineSpan {
  char* start = nullptr;
  int32_t length = 0;
};

// The separator of a whole file, chosen from its header line: ',' when the header holds a
// comma before its first NUL or CR, otherwise ' '.
char ChooseSeparator(const LineSpan& header);

// Cuts line in place and writes a text value for each cell to cells (room for kMaxCells);
// returns the number of cells. keepEmpty is the comma mode: empty cells count. The content
// ends at the first CR, LF or NUL, or at the line's length; each cell's end and the content's
// end become NUL. After 1024 cells the scan stops: the 1024th keeps only its first byte.
int32_t SplitLine(const LineSpan& line, char separator, bool keepEmpty, TableValue* cells);

}  // namespace tablekeep
