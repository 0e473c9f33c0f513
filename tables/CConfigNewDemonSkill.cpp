/*
 * Loads guardian skills into a map by id and, beside it, a weighted draw list and a first skill
 * for each quality. The lists hold ids, not pointers, and DrawSkill turns the chosen id into a
 * record through FindSkill. All three containers are cleared together in Parse, because ids left
 * in a list would refer to skills of an earlier load.
 */
#include "tables/CConfigNewDemonSkill.h"

#include "diag/TraceHelper.h"
#include "tables/GuardianMessages.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

namespace {

constexpr int32_t kRollRange = 10000;

bool IsQuality(int32_t quality) { return quality >= 1 && quality <= kGuardianQualities; }

}  // namespace

int32_t CConfigNewDemonSkill::Parse(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return 0;
  m_skills.clear();
  for (std::vector<Draw>& draws : m_draws) draws.clear();
  for (int32_t& first : m_firstSkills) first = 0;
  return ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t id = row.Int(0);
    if (id <= 0) LogMessage(Trace(), guardian_text::kSkillIdNotPositive, id);
    // The record enters the map before its quality is checked, so a row that stops the load stays
    // there partly filled, without draw entries from that row.
    NewDemonSkillRecord& record = m_skills[id];
    record = ZeroRecord<NewDemonSkillRecord>();
    record.skillId = id;
    CopyText(record.name, kGuardianNameBytes, row.Text(1));
    CopyText(record.description, kGuardianDescriptionBytes, row.Text(2));
    const int32_t quality = row.Int(3);
    record.quality = quality;
    if (!IsQuality(quality)) {
      LogMessage(Trace(), guardian_text::kSkillQualityWrong, id, quality);
      return false;
    }
    ReadRest(row, record);
    // The lists follow the weights, not the skill's own quality: a skill of quality 2 with weights
    // in columns 28 and 30 enters the lists of qualities 1 and 3. Its own quality only decides
    // whose first skill it may become.
    for (int32_t k = 0; k < kGuardianQualities; ++k) {
      const int32_t weight = record.drawWeights[k];
      if (weight > 0) m_draws[k].push_back(Draw{id, weight});
    }
    if (m_firstSkills[quality - 1] < 1) m_firstSkills[quality - 1] = id;
    return true;
  });
}

void CConfigNewDemonSkill::ReadRest(const TableRow& row, NewDemonSkillRecord& record) {
  record.column4 = row.Int(4);
  record.column5 = row.Int(5);
  record.column6 = row.Int(6);
  for (int32_t i = 0; i < 6; ++i) record.columns11[i] = row.Int(11 + i);
  // Starts at 1, so columns22[1] takes column 22 and columns22[0] stays 0 from the zeroed record;
  // columns33 and columns37 below are filled the same way.
  for (int32_t i = 1; i < 6; ++i) record.columns22[i] = row.Int(21 + i);
  record.column7 = row.Int(7);
  record.column8 = row.Int(8);
  record.column9 = row.Int(9);
  record.column10 = row.Int(10);
  for (int32_t i = 0; i < 5; ++i) record.columns17[i] = row.Int(17 + i);
  record.column27 = row.Int(27);
  for (int32_t i = 0; i < 5; ++i) record.drawWeights[i] = row.Int(28 + i);
  for (int32_t i = 1; i < 5; ++i) record.columns33[i] = row.Int(32 + i);
  for (int32_t i = 1; i < 5; ++i) record.columns37[i] = row.Int(36 + i);
  record.column41 = row.Int(41);
  record.column42 = row.Int(42);
}

const NewDemonSkillRecord* CConfigNewDemonSkill::FindSkill(int32_t skillId) const {
  return FindIn(m_skills, skillId);
}

const NewDemonSkillRecord* CConfigNewDemonSkill::DrawSkill(int32_t quality, int32_t roll) {
  if (!IsQuality(quality)) quality = 1;
  if (roll <= 0) roll = Random(kRollRange, 1);
  int32_t result = m_firstSkills[quality - 1];
  int64_t sum = 0;
  for (const Draw& draw : m_draws[quality - 1]) {
    if (draw.skillId <= 0) continue;
    // Without a positive first skill, the first positive id in the list becomes the fallback.
    if (result <= 0) result = draw.skillId;
    sum += draw.weight;
    // With weights 2500 and 2500, a roll of 2500 takes the second skill; a roll of 6000 passes
    // both and keeps the fallback.
    if (roll < sum) {
      result = draw.skillId;
      break;
    }
  }
  return FindSkill(result);
}
