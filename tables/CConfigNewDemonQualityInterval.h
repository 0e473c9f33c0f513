// The guardian quality interval matrix (data\scp\NewDemonQuanlityInterval.cse): per quality
// 1..5 a row of five weights, from which DrawQuality draws a quality.
#pragma once

#include "tables/reading/ConfigureBase.h"
#include "sdk/records/NewDemonRecords.h"

class CConfigNewDemonQualityInterval : public ConfigureBase {
 public:
  explicit CConfigNewDemonQualityInterval(TableServices& services,
                                          IRandomSource& random = RuntimeRandom());

  // The reader: zeroes the matrix, then rows from 1, quality column 0, cells columns 1 to 5; a
  // quality outside 1..5 is reported and skipped.
  int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path) override;

  // Cell (quality, column); either outside 1..5 counts as 1.
  int32_t QualityIntervalValue(int32_t quality, int32_t column) const;
  // Sums the matrix rows of the count qualities column by column (a quality listed twice
  // counts twice), draws Random (total, 1) and answers the column 1..5 where the roll is first
  // below the running sum; 1 without a draw when a quality is outside 1..5, 1 when none.
  int32_t DrawQuality(const int32_t* qualities, int32_t count);

 private:
  int32_t m_cells[kGuardianQualities][kGuardianQualities];
};
