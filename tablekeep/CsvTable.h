// A table read from a plain CSV file in text mode.
#pragma once

#include <cstdint>
#include <cstdio>

#include "tablekeep/CsvText.h"
#include "tablekeep/TableBase.h"

namespace tablekeep {

class CCsvTable : public CTableBase {
 public:
  CCsvTable() = default;
  int32_t GetCount() override;
  void Release() override;

  virtual ~CCsvTable() = default;
  // Called once by the manager on a new table: reads path; false when it cannot be opened, is
  // empty, or a row cannot be built (the whole load fails).
  virtual bool LoadFile(const char* path);
  virtual ITableObject* AsTableObject();

  // The same load over an open stream (the fuzz target); the caller closes it.
  bool LoadStream(std::FILE* file);

 private:
  TextProgress Progress() const;
  // The next piece, ready to be cut: a piece that ends in the middle of a line is cut in a
  // copy, since the byte after it belongs to the next piece. False at the end of the text;
  // *ok false when memory runs out.
  bool NextPiece(LineSpan* piece, bool* ok);

  int32_t m_rowCount = 0;
  CCsvText m_text;  // the file's text; the rows' cells point into it
};

}  // namespace tablekeep
