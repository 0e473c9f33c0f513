// Pet titles (data\scp\PetTitle.cse), by title id. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigPetTitle : public CConfigTable<CConfigPetTitle, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "data\\scp\\PetTitle.cse";

  explicit CConfigPetTitle(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 1, id column 0, title column 1 cut to 9 characters.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  const PetTitleRecord* FindPetTitle(int32_t titleId) const;

 private:
  std::map<int32_t, PetTitleRecord> m_titles;
};
