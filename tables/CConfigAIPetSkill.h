// AI pet skills (Data\scp\AIPetSkill.res), by pet skill id. Filled once: updates are refused
// and the reader adds to what is there; a repeated id is reported and the later item kept.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigAIPetSkill : public CConfigTable<CConfigAIPetSkill, UpdateRule::kRefuse> {
 public:
  static constexpr const char* kPath = "Data\\scp\\AIPetSkill.res";

  explicit CConfigAIPetSkill(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: loads the file; a failure writes no line of its own.
  bool Load() { return LoadFile(kPath, LoadReport::kSilent); }
  // The reader: the items of the root's first child list; a missing list is reported and fails.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  const AIPetSkillRecord* FindAIPetSkill(int32_t petSkillId) const;

 private:
  std::map<int32_t, AIPetSkillRecord> m_skills;
};
