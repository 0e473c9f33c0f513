// Cutting one line of a flat table into cells (the same rule for the header and every row of
// both readers).
#pragma once

#include <cstdint>

namespace tablekeep {

class CTableRow;

// The separator of a whole file, chosen from its header line: ',' when the header holds a
// comma before its first NUL or CR, otherwise ' '.
char ChooseSeparator(const char* header);

// Splits line (changed in place: separators and the end become NUL) into row. keepEmpty is the
// comma mode: empty cells count. The scan ends at NUL, CR or LF, or once 1024 cells have been
// started. False when the row cannot take the copy (out of memory).
bool SplitLine(char* line, char separator, bool keepEmpty, CTableRow* row);

}  // namespace tablekeep
