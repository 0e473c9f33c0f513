// Guardian star-ring items (data\scp\NewDemonStartEquipment.cse), by item id. Findings (an id
// not positive: row skipped; a quality outside 1..5: stored as 1) are only reported.
#pragma once

#include <map>

#include "tables/reading/ConfigureBase.h"
#include "sdk/records/NewDemonRecords.h"

class CConfigNewDemonStartEquipment : public ConfigureBase {
 public:
  explicit CConfigNewDemonStartEquipment(TableServices& services,
                                         IRandomSource& random = RuntimeRandom())
      : ConfigureBase(services, random) {}

  // The reader: rows from 1, columns 0 to 15; a repeated id overwrites.
  int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path) override;

  const NewDemonStarRingRecord* FindStarRingItem(int32_t itemId) const;

 private:
  std::map<int32_t, NewDemonStarRingRecord> m_items;
};
