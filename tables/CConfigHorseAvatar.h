// Mount avatars (data\scp\horseavatar.cse): per mount id, six (key, value) pairs. Reloads on
// update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigHorseAvatar : public CConfigTable<CConfigHorseAvatar, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "data\\scp\\horseavatar.cse";

  explicit CConfigHorseAvatar(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 0, key column 1, pairs in columns 2 to 13.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The value of the first pair of the mount whose key matches; 0 when none or no such mount.
  int32_t HorseAvatar(int32_t horseId, int32_t key) const;

 private:
  std::map<int32_t, HorseAvatarRecord> m_avatars;
};
