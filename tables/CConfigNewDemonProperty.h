// Guardian properties (data\scp\NewDemonPropertys.cse), by property id, as byte-packed
// 398-byte records. Findings (an id not positive, value bounds not rising) are only reported.
#pragma once

#include <map>

#include "tables/reading/ConfigureBase.h"
#include "sdk/records/NewDemonRecords.h"

class CConfigNewDemonProperty : public ConfigureBase {
 public:
  explicit CConfigNewDemonProperty(TableServices& services, IRandomSource& random = RuntimeRandom())
      : ConfigureBase(services, random) {}

  // The reader: rows from 1, columns 0 to 28; a repeated id overwrites.
  int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path) override;

  const NewDemonPropertyRecord* FindProperty(int32_t propertyId) const;

 private:
  std::map<int32_t, NewDemonPropertyRecord> m_properties;
};
