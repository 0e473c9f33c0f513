// Cutting one line of a flat table into cells (the same rule for the header and every row of
// both readers). The row is then made from the cut line (CTableRow::Create, Assign).
#pragma once

#include <cstdint>

#include "tablekeep/TableLimits.h"

namespace tablekeep {

// Where the cells of a cut line start, and how many bytes of it (its NUL included) to keep.
struct LineCells {
  int32_t length = 0;
  int32_t count = 0;
  int32_t offsets[kMaxCells + 1];
};

// The separator of a whole file, chosen from its header line: ',' when the header holds a
// comma before its first NUL or CR, otherwise ' '.
char ChooseSeparator(const char* header);

// Cuts line in place: every separator that ends a cell and the end of the content become NUL.
// keepEmpty is the comma mode: empty cells count. The scan ends at NUL, CR or LF, or once 1024
// cells have been started (the 1024th keeps only its first byte).
void SplitLine(char* line, char separator, bool keepEmpty, LineCells* cells);

}  // namespace tablekeep
