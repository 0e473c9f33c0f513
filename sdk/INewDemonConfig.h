// The guardian table set's interface, handed to the guardian feature modules through the
// configuration collection's query slot 53. The modules call it by slot, so the order of the
// operations below is binding. Records are pointers into the tables (layouts fixed in
// sdk/records/NewDemonRecords.h), valid until that table's file is loaded or updated again;
// callers never write or free them. Called from the game's main thread.
#pragma once

#include <cstdint>

struct NewDemonLevelRecord;
struct NewDemonPropertyRecord;
struct NewDemonSkillRecord;
struct NewDemonStarRingRecord;

class INewDemonConfig {
 public:
  // 0: the property record, or null.
  virtual const NewDemonPropertyRecord* FindProperty(int32_t propertyId) = 0;
  // 1: the skill record, or null.
  virtual const NewDemonSkillRecord* FindSkill(int32_t skillId) = 0;
  // 2: a skill drawn from the weighted list of quality 1..5 (others count as 1) with roll
  // (0 or less: drawn from 1..9999); null when the draw names no skill.
  virtual const NewDemonSkillRecord* DrawSkill(int32_t quality, int32_t roll) = 0;
  // 3: the level record (0..14), or null.
  virtual const NewDemonLevelRecord* FindLevel(int32_t level) = 0;
  // 4: the star-ring item record, or null.
  virtual const NewDemonStarRingRecord* FindStarRingItem(int32_t itemId) = 0;
  // 5: slot 1..5 drawn from letter 1..5's first (weightSet 0) or second weights with roll
  // (0 or less: drawn from 1..9999); 1 for an unknown letter or a roll past the weights.
  virtual int32_t DrawLetterSlot(int32_t letterId, int32_t weightSet, int32_t roll) = 0;
  // 6 to 8: the letter's column 2, 3 or 14; -1 for a letter id outside 1..5.
  virtual int32_t LetterColumn2(int32_t letterId) = 0;
  virtual int32_t LetterColumn3(int32_t letterId) = 0;
  virtual int32_t LetterColumn14(int32_t letterId) = 0;
  // 9, 10: reserved; always 0.
  virtual int32_t Reserved1(int32_t value) = 0;
  virtual int32_t Reserved2(int32_t value) = 0;
  // 11: cell (quality, column) of the quality interval matrix; either outside 1..5 counts as 1.
  virtual int32_t QualityIntervalValue(int32_t quality, int32_t column) = 0;
  // 12: a quality 1..5 drawn from the matrix rows of count qualities (read only); 1 when any
  // of them is outside 1..5.
  virtual int32_t DrawQuality(const int32_t* qualities, int32_t count) = 0;
  // 13: a skill id drawn from the quality skill list of quality 1..5 (others count as 1).
  virtual int32_t DrawQualitySkill(int32_t quality) = 0;
  // 14: reserved; always 0.
  virtual int32_t Reserved3(int32_t value) = 0;

 protected:
  ~INewDemonConfig() = default;
};
