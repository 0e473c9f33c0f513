// Riding (Data\Scp\QichengTable.cse), by riding id. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigQicheng : public CConfigTable<CConfigQicheng, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\QichengTable.cse";

  explicit CConfigQicheng(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 0, key column 0, columns 0 to 7.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  const QichengRecord* FindQicheng(int32_t ridingId) const;

 private:
  std::map<int32_t, QichengRecord> m_ridings;
};
