// Pet base properties (data\scp\PetBaseProp.cse): per pet kind, eight variations, each filled
// by its own row. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigPetBaseProp : public CConfigTable<CConfigPetBaseProp, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "data\\scp\\PetBaseProp.cse";

  explicit CConfigPetBaseProp(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 2, kind column 0, variation column 1; a variation outside 0..7 is
  // reported and its row skipped.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The entry of variation 0..7 of a present kind, or null.
  const PetBasePropEntry* PetBaseProp(int32_t petKind, int32_t variation) const;

 private:
  std::map<int32_t, PetBasePropRecord> m_kinds;
};
