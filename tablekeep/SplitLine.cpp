#include "tablekeep/SplitLine.h"

#include "tablekeep/TableLimits.h"
#include "tablekeep/TableRow.h"

namespace tablekeep {

namespace {

inline bool EndsLine(char c) { return c == '\0' || c == '\r' || c == '\n'; }

}  // namespace

char ChooseSeparator(const char* header) {
  if (header == nullptr) return ' ';
  for (const char* p = header; *p != '\0' && *p != '\r'; ++p) {
    if (*p == ',') return ',';
  }
  return ' ';
}

bool SplitLine(char* line, char separator, bool keepEmpty, CTableRow* row) {
  if (line == nullptr || row == nullptr) return false;
  int32_t offsets[kMaxCells];
  int32_t count = 0;
  bool betweenCells = true;
  int32_t pos = 0;
  for (; !EndsLine(line[pos]); ++pos) {
    const char c = line[pos];
    if (c == separator) {
      line[pos] = '\0';
      if (keepEmpty && betweenCells) {
        offsets[count++] = pos;
      } else {
        betweenCells = true;
      }
    } else if (betweenCells) {
      offsets[count++] = pos;
      betweenCells = false;
    }
    if (count == kMaxCells) {
      ++pos;  // the 1024th cell keeps only the byte just read
      break;
    }
  }
  line[pos] = '\0';
  return row->Assign(line, pos + 1, offsets, count);
}

}  // namespace tablekeep
