// Experience per level (Data\Scp\actorexp.cse). Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"

class CConfigActorExp : public CConfigTable<CConfigActorExp, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\actorexp.cse";

  explicit CConfigActorExp(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 1; column 1 the level, column 2 the experience; repeats overwrite.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Experience of level, or 0 when absent.
  int32_t ActorExp(int32_t level) const;

 private:
  std::map<int32_t, int32_t> m_experience;
};
