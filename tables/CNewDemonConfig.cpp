/*
 * Holds seven tables built on the same services and random source, and forwards each query to the
 * table that has the data. LoadAll creates them one after another. The forwarding methods add no
 * checks of their own, so the member table decides what an absent id yields.
 */
#include "tables/CNewDemonConfig.h"

// Members are built in declaration order, which differs from the order in which LoadAll creates
// them: letters are built fifth but loaded second.
CNewDemonConfig::CNewDemonConfig(TableServices& services, IRandomSource& random)
    : m_levels(services, random),
      m_properties(services, random),
      m_skills(services, random),
      m_starRings(services, random),
      m_letters(services, random),
      m_qualityIntervals(services, random),
      m_qualitySkills(services, random) {}

CNewDemonConfig::~CNewDemonConfig() = default;

// Short-circuit evaluation gives the order and the stop: when the property table fails, Create is
// not called on the four tables after it, while levels and letters keep what they loaded.
bool CNewDemonConfig::LoadAll() {
  return m_levels.Create(kInfoPath) && m_letters.Create(kLetterPath) &&
         m_properties.Create(kPropertyPath) && m_skills.Create(kSkillPath) &&
         m_starRings.Create(kStarRingPath) && m_qualityIntervals.Create(kQualityIntervalPath) &&
         m_qualitySkills.Create(kQualitySkillPath);
}

const NewDemonPropertyRecord* CNewDemonConfig::FindProperty(int32_t propertyId) {
  return m_properties.FindProperty(propertyId);
}

const NewDemonSkillRecord* CNewDemonConfig::FindSkill(int32_t skillId) {
  return m_skills.FindSkill(skillId);
}

const NewDemonSkillRecord* CNewDemonConfig::DrawSkill(int32_t quality, int32_t roll) {
  return m_skills.DrawSkill(quality, roll);
}

const NewDemonLevelRecord* CNewDemonConfig::FindLevel(int32_t level) {
  return m_levels.FindLevel(level);
}

const NewDemonStarRingRecord* CNewDemonConfig::FindStarRingItem(int32_t itemId) {
  return m_starRings.FindStarRingItem(itemId);
}

int32_t CNewDemonConfig::DrawLetterSlot(int32_t letterId, int32_t weightSet, int32_t roll) {
  return m_letters.DrawLetterSlot(letterId, weightSet, roll);
}

int32_t CNewDemonConfig::LetterColumn2(int32_t letterId) {
  return m_letters.LetterColumn2(letterId);
}

int32_t CNewDemonConfig::LetterColumn3(int32_t letterId) {
  return m_letters.LetterColumn3(letterId);
}

int32_t CNewDemonConfig::LetterColumn14(int32_t letterId) {
  return m_letters.LetterColumn14(letterId);
}

// Fills an interface slot; the argument is ignored.
int32_t CNewDemonConfig::Reserved1(int32_t) { return 0; }

int32_t CNewDemonConfig::Reserved2(int32_t) { return 0; }

int32_t CNewDemonConfig::QualityIntervalValue(int32_t quality, int32_t column) {
  return m_qualityIntervals.QualityIntervalValue(quality, column);
}

// Takes no roll, unlike DrawSkill and DrawLetterSlot, whose callers bring their own number.
int32_t CNewDemonConfig::DrawQuality(const int32_t* qualities, int32_t count) {
  return m_qualityIntervals.DrawQuality(qualities, count);
}

int32_t CNewDemonConfig::DrawQualitySkill(int32_t quality) {
  return m_qualitySkills.DrawQualitySkill(quality);
}

int32_t CNewDemonConfig::Reserved3(int32_t) { return 0; }
