// Records of the guardian tables. The guardian feature modules read them in place, so every
// size and offset is part of the interface: the property and skill records are byte-packed (the
// 33- and 257-byte texts leave the integers after them unaligned), the star-ring and letter
// records naturally aligned.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kGuardianQualities = 5;  // qualities 1 to 5
constexpr int kGuardianMaxLevel = 14;
// The bytes a text column fills, its NUL included: the 33- and 257-byte arrays keep one more
// byte than the text may take.
constexpr int kGuardianNameBytes = 32;
constexpr int kGuardianDescriptionBytes = 256;

// NewDemonInfo.cse, keyed by level.
struct NewDemonLevelRecord {
  int32_t level;     // column 0
  int32_t mark;      // column 0 again; 1 to 14 once the level was read
  int32_t column2;
  int32_t column3;
  int32_t column4;
  int32_t column1;
  int32_t column5;
};

#pragma pack(push, 1)
// NewDemonPropertys.cse, keyed by property id.
struct NewDemonPropertyRecord {
  int32_t propertyId;      // column 0
  int32_t column3;
  int32_t column4;
  char name[33];           // column 1
  char description[257];   // column 2
  int32_t flag;            // 1 when column 5 is not 1, otherwise 0
  int32_t column6;
  int32_t bounds[6];       // columns 7 to 12, rising from the third on
  int32_t columns13[5];    // columns 13 to 17
  int32_t columns18[5];    // columns 18 to 22
  int32_t columns23[6];    // columns 23 to 28
};

// NewDemonSkills.cse, keyed by skill id.
struct NewDemonSkillRecord {
  int32_t skillId;         // column 0
  int32_t quality;         // column 3, 1 to 5
  char name[33];           // column 1
  char description[257];   // column 2
  int32_t column4;
  int32_t column5;
  int32_t column6;
  int32_t columns11[6];    // columns 11 to 16
  int32_t columns22[6];    // [0] = 0, [1..5] = columns 22 to 26
  int32_t column7;
  int32_t column8;
  int32_t column9;
  int32_t column10;
  int32_t columns17[5];    // columns 17 to 21
  int32_t column27;
  int32_t drawWeights[5];  // columns 28 to 32: weight in the draw list of quality 1 to 5
  int32_t columns33[5];    // [0] = 0, [1..4] = columns 33 to 36
  int32_t columns37[5];    // [0] = 0, [1..4] = columns 37 to 40
  int32_t column41;
  int32_t column42;
};
#pragma pack(pop)

// NewDemonStartEquipment.cse (star-ring items), keyed by item id.
struct NewDemonStarRingRecord {
  int32_t itemId;          // column 0
  int32_t quality;         // column 1; 1 when outside 1 to 5
  int32_t column2;
  int32_t column3;
  int32_t firstValues[5];  // columns 4, 6, 8, 10, 12
  int32_t secondValues[5]; // columns 5, 7, 9, 11, 13
  int32_t reserved[5];     // always 0
  char name[32];           // column 14
  char description[256];   // column 15
};

// NewDemonLetter.cse: letters 1 to 5.
struct NewDemonLetterRecord {
  int32_t letterId;          // 1 to 5, fixed
  char name[33];             // column 1; three fill bytes follow
  int32_t column2;
  int32_t column3;
  int32_t firstWeights[5];   // columns 4 to 8
  int32_t secondWeights[5];  // columns 9 to 13
  int32_t column14;
};

static_assert(sizeof(NewDemonLevelRecord) == 28 && offsetof(NewDemonLevelRecord, column1) == 20,
              "guardian level layout");

static_assert(alignof(NewDemonPropertyRecord) == 1, "guardian property record is packed");
static_assert(offsetof(NewDemonPropertyRecord, propertyId) == 0, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, column3) == 4, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, column4) == 8, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, name) == 12, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, description) == 45, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, flag) == 302, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, column6) == 306, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, bounds) == 310, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, columns13) == 334, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, columns18) == 354, "guardian property layout");
static_assert(offsetof(NewDemonPropertyRecord, columns23) == 374, "guardian property layout");
static_assert(sizeof(NewDemonPropertyRecord) == 398, "guardian property layout");

static_assert(alignof(NewDemonSkillRecord) == 1, "guardian skill record is packed");
static_assert(offsetof(NewDemonSkillRecord, skillId) == 0, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, quality) == 4, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, name) == 8, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, description) == 41, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column4) == 298, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column5) == 302, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column6) == 306, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, columns11) == 310, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, columns22) == 334, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column7) == 358, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column8) == 362, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column9) == 366, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column10) == 370, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, columns17) == 374, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column27) == 394, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, drawWeights) == 398, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, columns33) == 418, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, columns37) == 438, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column41) == 458, "guardian skill layout");
static_assert(offsetof(NewDemonSkillRecord, column42) == 462, "guardian skill layout");
static_assert(sizeof(NewDemonSkillRecord) == 466, "guardian skill layout");

static_assert(offsetof(NewDemonStarRingRecord, quality) == 4, "star-ring layout");
static_assert(offsetof(NewDemonStarRingRecord, column2) == 8, "star-ring layout");
static_assert(offsetof(NewDemonStarRingRecord, column3) == 12, "star-ring layout");
static_assert(offsetof(NewDemonStarRingRecord, firstValues) == 16, "star-ring layout");
static_assert(offsetof(NewDemonStarRingRecord, secondValues) == 36, "star-ring layout");
static_assert(offsetof(NewDemonStarRingRecord, reserved) == 56, "star-ring layout");
static_assert(offsetof(NewDemonStarRingRecord, name) == 76, "star-ring layout");
static_assert(offsetof(NewDemonStarRingRecord, description) == 108, "star-ring layout");
static_assert(sizeof(NewDemonStarRingRecord) == 364, "star-ring layout");

static_assert(offsetof(NewDemonLetterRecord, name) == 4, "letter layout");
static_assert(offsetof(NewDemonLetterRecord, column2) == 40, "letter layout");
static_assert(offsetof(NewDemonLetterRecord, column3) == 44, "letter layout");
static_assert(offsetof(NewDemonLetterRecord, firstWeights) == 48, "letter layout");
static_assert(offsetof(NewDemonLetterRecord, secondWeights) == 68, "letter layout");
static_assert(offsetof(NewDemonLetterRecord, column14) == 88, "letter layout");
static_assert(sizeof(NewDemonLetterRecord) == 92, "letter layout");
