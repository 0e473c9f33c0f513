// Avatar transfer values (Data\Scp\avatartransfer.cse), by avatar id. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/CreatureRecords.h"

class CConfigAvatarTransfer : public CConfigTable<CConfigAvatarTransfer, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\avatartransfer.cse";

  explicit CConfigAvatarTransfer(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 0 (no description row), key column 1, record columns 1 to 8.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // When the id is present: *value = column 8 and the result is column index + 1 for index
  // 1..5 (0 for other indexes); when absent: 0 and *value untouched.
  int32_t AvatarTransfer(int32_t avatarId, int32_t index, int32_t* value) const;

 private:
  std::map<int32_t, AvatarTransferRecord> m_avatars;
};
