// Guardian levels (data\scp\NewDemonInfo.cse), by level 0..14: the first row of a level wins.
#pragma once

#include <map>

#include "tables/reading/ConfigureBase.h"
#include "sdk/records/NewDemonRecords.h"

class CConfigNewDemonInfo : public ConfigureBase {
 public:
  explicit CConfigNewDemonInfo(TableServices& services, IRandomSource& random = RuntimeRandom())
      : ConfigureBase(services, random) {}

  // The reader: rows from 1; a level outside 0..14, or a level from 1 to 14 read before, is
  // reported and its row skipped.
  int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path) override;

  const NewDemonLevelRecord* FindLevel(int32_t level) const;

 private:
  std::map<int32_t, NewDemonLevelRecord> m_levels;
};
