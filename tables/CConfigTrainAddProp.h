// Pet training bonuses (data\scp\TrainAddProp.cse): one row per training id carries all ten
// levels. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigTrainAddProp : public CConfigTable<CConfigTrainAddProp, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "data\\scp\\TrainAddProp.cse";

  explicit CConfigTrainAddProp(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 1, key column 0, columns 1 to 152; a repeated key overwrites.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Level 1..10 of a present training id, or null.
  const TrainAddPropLevelEntry* TrainAddProp(int32_t trainId, int32_t level) const;

 private:
  std::map<int32_t, TrainAddPropRecord> m_trainings;
};
