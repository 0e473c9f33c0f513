// A table read from a scrambled CSE file.
#pragma once

#include "tablekeep/CseText.h"
#include "tablekeep/TableBase.h"

namespace tablekeep {

class CCseTable : public CTableBase {
 public:
  CCseTable() = default;
  void Release() override;

  // Called once by the manager on a new table: reads path; false when the file cannot be read
  // or has no header line. Data rows that cannot be built are skipped.
  virtual bool LoadFile(const char* path);
  virtual ITableObject* AsTableObject();
  virtual ~CCseTable() = default;

  // The same load over a text already read into memory (the fuzz target and the tool); the
  // table takes the text over.
  bool LoadText(CCseText& text);

 private:
  TextProgress Progress() const;

  CCseText m_text;  // the unscrambled file; the rows' cells point into it
};

}  // namespace tablekeep
