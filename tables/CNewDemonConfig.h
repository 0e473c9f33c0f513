// The guardian table set: owns the seven guardian tables, loads them in their fixed order and
// answers the guardian feature modules through INewDemonConfig. A member of the configuration
// collection; each table stays registered with the manager for its file, so a later update of
// one file re-parses that table alone.
#pragma once

#include "tables/CConfigNewDemonInfo.h"
#include "tables/CConfigNewDemonLetter.h"
#include "tables/CConfigNewDemonProperty.h"
#include "tables/CConfigNewDemonQualityInterval.h"
#include "tables/CConfigNewDemonQualitySkill.h"
#include "tables/CConfigNewDemonSkill.h"
#include "tables/CConfigNewDemonStartEquipment.h"
#include "sdk/INewDemonConfig.h"

class CNewDemonConfig : public INewDemonConfig {
 public:
  static constexpr const char* kInfoPath = "data\\scp\\NewDemonInfo.cse";
  static constexpr const char* kPropertyPath = "data\\scp\\NewDemonPropertys.cse";
  static constexpr const char* kSkillPath = "data\\scp\\NewDemonSkills.cse";
  static constexpr const char* kStarRingPath = "data\\scp\\NewDemonStartEquipment.cse";
  static constexpr const char* kLetterPath = "data\\scp\\NewDemonLetter.cse";
  static constexpr const char* kQualityIntervalPath = "data\\scp\\NewDemonQuanlityInterval.cse";
  static constexpr const char* kQualitySkillPath = "data\\scp\\NewDemonQuanlitySkill.cse";

  // The seven tables start empty; services and random are borrowed.
  explicit CNewDemonConfig(TableServices& services, IRandomSource& random = RuntimeRandom());
  CNewDemonConfig(const CNewDemonConfig&) = delete;
  CNewDemonConfig& operator=(const CNewDemonConfig&) = delete;

  // Called by the collection's LoadAll: Create of level, letter, property, skill, star-ring,
  // quality interval and quality skill tables in this order, stopping at the first failure
  // (the member has written its messages; the set adds none).
  bool LoadAll();

  // INewDemonConfig
  const NewDemonPropertyRecord* FindProperty(int32_t propertyId) override;
  const NewDemonSkillRecord* FindSkill(int32_t skillId) override;
  const NewDemonSkillRecord* DrawSkill(int32_t quality, int32_t roll) override;
  const NewDemonLevelRecord* FindLevel(int32_t level) override;
  const NewDemonStarRingRecord* FindStarRingItem(int32_t itemId) override;
  int32_t DrawLetterSlot(int32_t letterId, int32_t weightSet, int32_t roll) override;
  int32_t LetterColumn2(int32_t letterId) override;
  int32_t LetterColumn3(int32_t letterId) override;
  int32_t LetterColumn14(int32_t letterId) override;
  int32_t Reserved1(int32_t value) override;
  int32_t Reserved2(int32_t value) override;
  int32_t QualityIntervalValue(int32_t quality, int32_t column) override;
  int32_t DrawQuality(const int32_t* qualities, int32_t count) override;
  int32_t DrawQualitySkill(int32_t quality) override;
  int32_t Reserved3(int32_t value) override;

  virtual ~CNewDemonConfig();

  // Member tables, for loading one file alone and reading a letter's whole record.
  CConfigNewDemonInfo& Levels() { return m_levels; }
  CConfigNewDemonProperty& Properties() { return m_properties; }
  CConfigNewDemonSkill& Skills() { return m_skills; }
  CConfigNewDemonStartEquipment& StarRings() { return m_starRings; }
  CConfigNewDemonLetter& Letters() { return m_letters; }
  CConfigNewDemonQualityInterval& QualityIntervals() { return m_qualityIntervals; }
  CConfigNewDemonQualitySkill& QualitySkills() { return m_qualitySkills; }

 private:
  CConfigNewDemonInfo m_levels;
  CConfigNewDemonProperty m_properties;
  CConfigNewDemonSkill m_skills;
  CConfigNewDemonStartEquipment m_starRings;
  CConfigNewDemonLetter m_letters;
  CConfigNewDemonQualityInterval m_qualityIntervals;
  CConfigNewDemonQualitySkill m_qualitySkills;
};
