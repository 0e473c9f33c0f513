/*
 * Fills the skill map from a script's first child list, turning each item into a zeroed record
 * that is then stored under its pet skill id. Lookups read that map and do not touch the script
 * again.
 */
#include "tables/CConfigAIPetSkill.h"

#include "diag/TraceHelper.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"

namespace {

AIPetSkillRecord ReadSkill(ResScriptNode* item) {
  AIPetSkillRecord skill = ZeroRecord<AIPetSkillRecord>();
  skill.petSkillId = ScriptInt(item, "PetSkillID", 0);
  // The fallback here is -1, unlike the 0 given for the other single numbers.
  skill.skillV2Id = ScriptInt(item, "SkillV2ID", -1);
  CopyText(skill.name, kAIPetSkillNameLength + 1, item->GetText("Name"));
  skill.skillType = ScriptInt(item, "SkillType", 0);
  skill.commonColding = ScriptInt(item, "CommonColding", 0);
  ScriptInts(item, "Probabilitys", skill.probabilitys);
  ScriptInts(item, "Probabilitys_EX", skill.probabilitysEx);
  skill.imgResId = ScriptInt(item, "ImgResID", 0);
  return skill;
}

}  // namespace

bool CConfigAIPetSkill::Read(ITableObject*, ResScriptNode* script, const char*) {
  if (script == nullptr) return false;
  ResScriptNode* list = ScriptList(script, 0);
  if (list == nullptr) {
    LogMessage(Trace(), "%s", table_text::kAIPetSkillNoList);
    return false;
  }
  return ForEachItem(list, [this](ResScriptNode* item) {
    const AIPetSkillRecord skill = ReadSkill(item);
    // The check has to come before the store, after which the id would be present in any case. A
    // repeat is only reported and reading goes on. Since Read does not clear the map, ids from an
    // earlier read count as repeats too.
    if (m_skills.count(skill.petSkillId) != 0) {
      LogMessage(Trace(), table_text::kAIPetSkillRepeated, skill.petSkillId);
    }
    StoreUnderKey(m_skills, skill.petSkillId, skill);
    return true;
  });
}

const AIPetSkillRecord* CConfigAIPetSkill::FindAIPetSkill(int32_t petSkillId) const {
  return FindIn(m_skills, petSkillId);
}
