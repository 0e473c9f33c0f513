// A table read from a plain CSV file in text mode.
#pragma once

#include <cstdint>
#include <cstdio>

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
  int32_t m_rowCount = 0;
};

}  // namespace tablekeep
