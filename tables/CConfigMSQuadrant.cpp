/*
 * Spreads each row over fixed arrays of names, values and weights, all indexed by quadrant.
 * Callers count quadrants from 1 and the arrays from 0, so the reader and the queries check the
 * range and subtract 1.
 */
#include "tables/CConfigMSQuadrant.h"

#include <cstring>

#include "tables/reading/TableReading.h"

// Makes queries before the first load answer an empty name or 0.
CConfigMSQuadrant::CConfigMSQuadrant(TableServices& services) : CConfigTable(services) { Reset(); }

void CConfigMSQuadrant::Reset() {
  std::memset(m_names, 0, sizeof m_names);
  std::memset(m_values, 0, sizeof m_values);
  std::memset(m_weights, 0, sizeof m_weights);
}

bool CConfigMSQuadrant::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  Reset();
  return ForEachRow(table, 0, [this](const TableRow& row) {
    const int32_t number = row.Int(0);
    if (number < 1 || number > kQuadrants) return false;
    const int32_t quadrant = number - 1;
    CopyText(m_names[quadrant], kNameSize, row.Text(1));
    // Starts at 1 because value row 0 has no column and keeps the zeros from Reset; rows 1 to 3
    // take columns 2 to 4.
    for (int32_t valueRow = 1; valueRow < kValueRows; ++valueRow) {
      m_values[valueRow][quadrant] = row.Int(1 + valueRow);
    }
    for (int32_t block = 0; block < 2; ++block) {
      // Block 0 starts at column 5 and block 1 at column 9. Group B comes first in each: columns 5
      // and 6 are group B, 7 and 8 group A.
      const int32_t first = 5 + 4 * block;
      m_weights[block].groupB[quadrant] = WeightPair{row.Int(first), row.Int(first + 1)};
      m_weights[block].groupA[quadrant] = WeightPair{row.Int(first + 2), row.Int(first + 3)};
    }
    return true;
  });
}

const char* CConfigMSQuadrant::QuadrantName(int32_t quadrant) const {
  if (quadrant < 1 || quadrant > kQuadrants) return "";
  return m_names[quadrant - 1];
}

int32_t CConfigMSQuadrant::QuadrantValue(int32_t row, int32_t quadrant) const {
  if (row < 0 || row >= kValueRows || quadrant < 1 || quadrant > kQuadrants) return 0;
  return m_values[row][quadrant - 1];
}
