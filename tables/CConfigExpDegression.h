// Experience degression factors by level difference (Data\Scp\ExpDegression.cse): keys 0..138
// for the first curve, 139 + level for the second. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/CreatureRecords.h"

class CConfigExpDegression : public CConfigTable<CConfigExpDegression, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\ExpDegression.cse";
  static constexpr uint32_t kSecondCurveBase = 139;
  static constexpr uint32_t kSecondCurveLevels = 100;

  explicit CConfigExpDegression(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 1, key column 1; columns 2..17 divided by 1000, column 18 as is.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Factor for level (below 139) and the difference, clamped to -15..+1; 0 when absent.
  float ExpDegression(int32_t level, int32_t difference) const;
  // The same for key level + 139, level below 100.
  float ExpDegressionB(int32_t level, int32_t difference) const;

 private:
  float Factor(int32_t key, int32_t difference) const;

  std::map<int32_t, ExpDegressionRecord> m_factors;
};
