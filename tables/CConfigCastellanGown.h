// The castellan gown grid (Data\Scp\CastellanGown.cse): 15 rows of 25 value columns spread
// over cells [1..5][1..5]. Reloads on update.
#pragma once

#include <cstdint>

#include "tables/reading/ConfigTable.h"

class CConfigCastellanGown : public CConfigTable<CConfigCastellanGown, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\CastellanGown.cse";
  static constexpr int kSide = 6;
  static constexpr int kValues = 15;

  explicit CConfigCastellanGown(TableServices& services);

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: zeroes the grid; rows 0..14, cell [i][j][row] = column 5 (i - 1) + j.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The 15 values of cell [i][j] for i and j in 0..5; null otherwise.
  const int32_t* CastellanGown(int32_t i, int32_t j) const;

 private:
  int32_t m_grid[kSide][kSide][kValues];
};
