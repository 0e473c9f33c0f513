// Mounts (data\scp\horse.cse), by mount id. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigHorse : public CConfigTable<CConfigHorse, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "data\\scp\\horse.cse";

  explicit CConfigHorse(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 0, key column 0, columns 0 to 10.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  const HorseRecord* FindHorse(int32_t horseId) const;

 private:
  std::map<int32_t, HorseRecord> m_horses;
};
