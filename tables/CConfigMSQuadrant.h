// The eight gem quadrants (Data\scp\MSQuadrant.cse): names, three rows of values and two
// blocks of weights per quadrant, one file row per quadrant. A quadrant number outside 1..8
// fails the load. Reloads on update.
#pragma once

#include "tables/reading/ConfigTable.h"

class CConfigMSQuadrant : public CConfigTable<CConfigMSQuadrant, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\scp\\MSQuadrant.cse";
  static constexpr int kQuadrants = 8;
  static constexpr int kValueRows = 4;  // row 0 is always 0
  static constexpr int kNameSize = 32;

  struct WeightPair {
    int32_t first;
    int32_t second;
  };
  // Weights of one block: group A and group B, a pair per quadrant.
  struct WeightBlock {
    WeightPair groupA[kQuadrants];
    WeightPair groupB[kQuadrants];
  };

  explicit CConfigMSQuadrant(TableServices& services);

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: resets everything, then rows from 0; stops with false at a quadrant number
  // outside 1..8 (rows before it stay).
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The name of quadrant 1..8, or a shared empty text.
  const char* QuadrantName(int32_t quadrant) const;
  // values[row][quadrant] for row 0..3 and quadrant 1..8, or 0.
  int32_t QuadrantValue(int32_t row, int32_t quadrant) const;
  // Block 0 (columns 5 to 8) or 1 (columns 9 to 12); stored as read, asked by no query.
  const WeightBlock& Weights(int block) const { return m_weights[block]; }

 private:
  void Reset();

  char m_names[kQuadrants][kNameSize];
  int32_t m_values[kValueRows][kQuadrants];
  WeightBlock m_weights[2];
};
