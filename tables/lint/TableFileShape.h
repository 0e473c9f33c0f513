// What the lint needs to know about a flat table file beyond what the table library hands the
// readers: the header's column names, the file line of every row, and whether the text ends its
// last line. Read from the file itself (a CSE file unscrambled as the library does).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TableFileShape {
  bool read = false;                 // the file could be opened and read
  bool endsLastLine = true;          // the text ends with a line end (CR LF for CSE, LF for CSV)
  std::vector<std::string> columns;  // header cells, split by the file's separator
  std::vector<int32_t> rowLines;     // file line (1 = header) of each row, in row order
};

// Reads path (a .cse or .csv file as the game spells it); read is false when that fails.
TableFileShape ReadTableFileShape(const char* path);
// Whether the text of path ends its last line, from the file's last bytes only (a CSE file's
// are unscrambled with the key its length gives); true when the file cannot be read.
bool TableFileEndsLastLine(const char* path);

// The shape of a flat table text already in memory; cse tells the line-end rule (CR LF ends
// every line and a last line without it is no row) from the CSV one (LF, a last line counts).
TableFileShape ShapeOfTableText(const std::string& text, bool cse);
