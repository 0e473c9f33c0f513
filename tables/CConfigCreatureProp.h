// Creature properties (Data\Scp\CreaturePropConfig.cse), by column 1. A member of the
// collection that LoadAll does not load; updates are refused.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/ICreaturePropQuery.h"
#include "sdk/records/CreatureRecords.h"

class CConfigCreatureProp : public CConfigTable<CConfigCreatureProp, UpdateRule::kRefuse>,
                            public ICreaturePropQuery {
 public:
  static constexpr const char* kPath = "Data\\Scp\\CreaturePropConfig.cse";

  explicit CConfigCreatureProp(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 1, key column 1, name column 2, columns 3 to 9.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  int32_t CreaturePropValue(int32_t key) override;
  const CreaturePropRecord* FindCreatureProp(int32_t key) override;

 private:
  std::map<int32_t, CreaturePropRecord> m_props;
};
