// Guardian skills (data\scp\NewDemonSkills.cse), by skill id, as byte-packed 466-byte
// records, with one weighted draw list and one first skill per quality 1..5. A quality outside
// 1..5 fails the load.
#pragma once

#include <map>
#include <vector>

#include "tables/reading/ConfigureBase.h"
#include "sdk/records/NewDemonRecords.h"

class TableRow;

class CConfigNewDemonSkill : public ConfigureBase {
 public:
  explicit CConfigNewDemonSkill(TableServices& services, IRandomSource& random = RuntimeRandom())
      : ConfigureBase(services, random) {}

  // The reader: rows from 1, columns 0 to 42; a skill weighs in the draw list of every quality
  // k whose weight (column 27 + k) is positive. Stops with false at a quality outside 1..5.
  int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path) override;

  const NewDemonSkillRecord* FindSkill(int32_t skillId) const;
  // Walks the draw list of quality (outside 1..5: 1) until roll (0 or less: Random (10000, 1))
  // is below the running sum of weights; the skill reached, else the quality's first skill.
  const NewDemonSkillRecord* DrawSkill(int32_t quality, int32_t roll);

 private:
  struct Draw {
    int32_t skillId;
    int32_t weight;
  };

  void ReadRest(const TableRow& row, NewDemonSkillRecord& record);

  std::map<int32_t, NewDemonSkillRecord> m_skills;
  std::vector<Draw> m_draws[kGuardianQualities];
  int32_t m_firstSkills[kGuardianQualities] = {};
};
