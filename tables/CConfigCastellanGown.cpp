/*
 * Spreads each table row over a fixed grid, using the row number as the innermost index.
 */
#include "tables/CConfigCastellanGown.h"

#include <cstring>

#include "tables/reading/TableReading.h"

CConfigCastellanGown::CConfigCastellanGown(TableServices& services)
    : CConfigTable(services) {
  std::memset(m_grid, 0, sizeof m_grid);
}

bool CConfigCastellanGown::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  std::memset(m_grid, 0, sizeof m_grid);
  return ForEachRow(table, 0, [this](const TableRow& row) {
    const int32_t k = row.Index();
    // Further rows are skipped without failing the read; storing them would run past the cell's 15
    // values.
    if (k >= kValues) return true;
    for (int i = 1; i < kSide; ++i) {
      // For i = 2 and j = 3 this reads column 8. Cells with i or j equal to 0 are never written
      // and stay zero.
      for (int j = 1; j < kSide; ++j) m_grid[i][j][k] = row.Int(5 * (i - 1) + j);
    }
    return true;
  });
}

const int32_t* CConfigCastellanGown::CastellanGown(int32_t i, int32_t j) const {
  if (i < 0 || i >= kSide || j < 0 || j >= kSide) return nullptr;
  return m_grid[i][j];
}
