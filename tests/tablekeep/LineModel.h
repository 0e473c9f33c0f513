// The cell rule of the flat table formats, one byte at a time, as the tests' reference for the
// library's word-wise scans.
#pragma once

#include <string>
#include <vector>

// The cells of one line in its buffer (NUL-terminated where the buffer ends), cut byte by byte:
// a separator becomes NUL and ends a cell (in comma mode a separator between cells starts an
// empty one); CR, LF or NUL ends the content; after the 1024th cell starts, the byte after the
// one that started it becomes NUL and the scan stops.
inline std::vector<std::string> ModelSplit(char* line, char separator) {
  const bool keepEmpty = separator == ',';
  std::vector<char*> starts;
  bool between = true;
  char* p = line;
  for (; *p != '\0' && *p != '\r' && *p != '\n'; ++p) {
    if (*p == separator) {
      *p = '\0';
      if (keepEmpty && between) starts.push_back(p);
      if (!keepEmpty || !between) between = true;
    } else if (between) {
      starts.push_back(p);
      between = false;
    }
    if (starts.size() == 1024) {
      ++p;
      break;
    }
  }
  *p = '\0';
  std::vector<std::string> cells;
  for (char* start : starts) cells.emplace_back(start);
  return cells;
}
