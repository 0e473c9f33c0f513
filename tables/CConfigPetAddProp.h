// Pet level bonuses (data\scp\PetAddProp.cse): per pet kind, 130 levels, each filled by its own
// row. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigPetAddProp : public CConfigTable<CConfigPetAddProp, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "data\\scp\\PetAddProp.cse";

  explicit CConfigPetAddProp(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 1, level column 0, kind column 1; a level outside 1..130 is reported
  // and its row skipped.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The entry of level 1..130 of a present kind, or null.
  const PetAddPropEntry* PetAddProp(int32_t level, int32_t petKind) const;

 private:
  std::map<int32_t, PetAddPropRecord> m_kinds;
};
