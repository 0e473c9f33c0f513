// Character head resources (Data\Scp\actorheadres.cse): rows in file order, searched linearly.
// Reloads on update.
#pragma once

#include <vector>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/CreatureRecords.h"

class CConfigActorHeadRes : public CConfigTable<CConfigActorHeadRes, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\actorheadres.cse";

  explicit CConfigActorHeadRes(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 1, columns 0 to 8 appended in file order.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Column 3 + attribute (0..5) of the first row whose column 2 is headId; 0 otherwise.
  int32_t HeadResAttr(int32_t headId, int32_t attribute) const;
  // Column 2 of every row whose columns 0 and 1 are first and second, in file order.
  std::vector<int32_t> HeadResList(int32_t first, int32_t second) const;

 private:
  std::vector<HeadResRecord> m_heads;
};
