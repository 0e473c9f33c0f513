// Records of the pet, mount and riding tables, as feature modules read them in place: 32-bit
// fields and zero-terminated character arrays, naturally aligned, no gaps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// PetBaseProp.cse: one variation of a pet kind.
struct PetBasePropEntry {
  int32_t variation;    // column 1
  int32_t petKind;      // column 0
  char name[32];        // column 2
  int32_t model;        // column 3
  int32_t values[8];    // columns 7 to 14 (values[4..7]: the four magic defence factors)
  int32_t extra[3];     // columns 4 to 6
};

constexpr int kPetVariations = 8;
struct PetBasePropRecord {
  PetBasePropEntry variations[kPetVariations];
};

// PetAddProp.cse: the bonus of one level of a pet kind.
struct PetAddPropEntry {
  int32_t level;      // column 0
  int32_t petKind;    // column 1
  int32_t values[8];  // columns 2 to 9 (values[6]: the hit point bonus, column 8)
};

constexpr int kPetLevels = 130;
struct PetAddPropRecord {
  PetAddPropEntry levels[kPetLevels];
};

// TrainAddProp.cse: one training level; level L reads columns c .. c + 14, c = 3 + 15 (L - 1).
struct TrainAddPropLevelEntry {
  int32_t values[14];  // columns c to c + 13
  int32_t cost;        // column 1
  int32_t time;        // column 2
  char name[32];       // column c + 14
};

constexpr int kTrainLevels = 10;
struct TrainAddPropRecord {
  TrainAddPropLevelEntry levels[kTrainLevels];
};

// PetTitle.cse.
constexpr int kPetTitleLength = 9;  // characters kept of column 1
struct PetTitleRecord {
  int32_t titleId;  // column 0
  char title[12];   // column 1
};

// horse.cse.
struct HorseRecord {
  int32_t horseId;     // column 0
  char name[32];       // column 1
  int32_t values[8];   // columns 2 to 9
  char text[256];      // column 10
};

// horseavatar.cse: six (key, value) pairs of a mount.
struct HorseAvatarPair {
  int32_t first;
  int32_t second;
};
constexpr int kHorseAvatarPairs = 6;
struct HorseAvatarRecord {
  int32_t horseId;                            // column 1
  HorseAvatarPair pairs[kHorseAvatarPairs];   // columns (2, 3) to (12, 13)
};

// QichengTable.cse.
struct QichengRecord {
  int32_t ridingId;    // column 0
  char name[32];       // column 1
  int32_t values[6];   // columns 2 to 7
};

// PetBasePropEx.res: the constants of the pet attribute formulas, in this order.
struct PetGrowthBlock {
  int32_t celerityRateOfPs;        // "celerity_rateof_ps", 3
  int32_t mentalRateOfMs;          // "mental_rateof_ms", 3
  int32_t forceRateOfPa;           // "force_rateof_pa", 40
  int32_t mentalRateOfMa;          // "mental_rateof_ma", 40
  int32_t constitRateOfPd;         // "constit_rateof_pd", 150
  int32_t wisdomRateOfMd;          // "wisdom_rateof_md", 150
  int32_t celerityRateOfVeracity;  // "celerity_rateof_veracity", 5
  int32_t celerityRateOfHedge;     // "celerity_rateof_hedge", 2
  int32_t constitRateOfHp;         // "constit_rateof_hp", 400
  int32_t defaultPhysicsSuddenly;  // "default_physics_suddenly", 1
  int32_t defaultMagicSuddenly;    // "default_magic_suddenly", 1
  int32_t defaultBaseVeracity;     // "default_base_veracity", 40
  int32_t defaultBaseHedge;        // "default_base_hedge", 2
  int32_t veracityRate;            // "veracity_rate", 20
  int32_t hedgeRate;               // "hedge_rate", 20
  int32_t attackRate;              // "attack_rate", 20
};

struct PetBasePropExRecord {
  int32_t potentialAdd[5];  // "PotentialAdd"
  int32_t growRate[5];      // "Grow_rate"
  int32_t carryRate[7];     // "Carry_rate"
  PetGrowthBlock growth;
};

// AIPetSkill.res.
constexpr int kAIPetSkillNameLength = 32;  // characters kept of "Name"
struct AIPetSkillRecord {
  int32_t petSkillId;          // "PetSkillID", 0
  int32_t skillV2Id;           // "SkillV2ID", -1
  char name[36];               // "Name"
  int32_t skillType;           // "SkillType", 0
  int32_t commonColding;       // "CommonColding", 0
  int32_t probabilitys[8];     // "Probabilitys"
  int32_t probabilitysEx[8];   // "Probabilitys_EX"
  int32_t imgResId;            // "ImgResID", 0
};

// The result of ComputePetAttributes, 15 values in this order.
struct PetAttributeBlock {
  int32_t hp;
  int32_t qualities[5];       // Q1' to Q5'
  int32_t physicalAttack;
  int32_t magicAttack;
  int32_t physicalDefence;
  int32_t magicDefences[4];
  int32_t accuracy;
  int32_t dodge;
};

// SkillAreaManage.res: the areas of one map where pets may not attack or use skills.
struct SkillAreaRect {
  int32_t left, top, right, bottom;
};
constexpr int kSkillAreaKinds = 2;   // 0: pet attack forbidden; 1: never filled
constexpr int kSkillAreaSkills = 64;
struct SkillAreaRecord {
  std::vector<SkillAreaRect> rects[kSkillAreaKinds];
  int32_t skills[kSkillAreaSkills];  // pet skills forbidden ("skills"), zeros after the list
};

static_assert(offsetof(SkillAreaRect, right) == 8 && sizeof(SkillAreaRect) == 16,
              "skill area rectangle layout");
static_assert(offsetof(PetBasePropEntry, name) == 8 && offsetof(PetBasePropEntry, model) == 40 &&
                  offsetof(PetBasePropEntry, values) == 44 &&
                  offsetof(PetBasePropEntry, extra) == 76 && sizeof(PetBasePropEntry) == 88,
              "pet base property layout");
static_assert(sizeof(PetBasePropRecord) == 8 * 88, "pet base property layout");
static_assert(offsetof(PetAddPropEntry, values) == 8 && sizeof(PetAddPropEntry) == 40,
              "pet level bonus layout");
static_assert(sizeof(PetAddPropRecord) == 130 * 40, "pet level bonus layout");
static_assert(offsetof(TrainAddPropLevelEntry, cost) == 56 &&
                  offsetof(TrainAddPropLevelEntry, time) == 60 &&
                  offsetof(TrainAddPropLevelEntry, name) == 64 &&
                  sizeof(TrainAddPropLevelEntry) == 96,
              "training level layout");
static_assert(offsetof(PetTitleRecord, title) == 4 && sizeof(PetTitleRecord) == 16,
              "pet title layout");
static_assert(offsetof(HorseRecord, name) == 4 && offsetof(HorseRecord, values) == 36 &&
                  offsetof(HorseRecord, text) == 68 && sizeof(HorseRecord) == 324,
              "mount layout");
static_assert(offsetof(HorseAvatarRecord, pairs) == 4 && sizeof(HorseAvatarRecord) == 52,
              "mount avatar layout");
static_assert(offsetof(QichengRecord, name) == 4 && offsetof(QichengRecord, values) == 36 &&
                  sizeof(QichengRecord) == 60,
              "riding layout");
static_assert(sizeof(PetGrowthBlock) == 64 && offsetof(PetGrowthBlock, constitRateOfHp) == 32 &&
                  offsetof(PetGrowthBlock, attackRate) == 60,
              "growth constant layout");
static_assert(offsetof(PetBasePropExRecord, growRate) == 20 &&
                  offsetof(PetBasePropExRecord, carryRate) == 40 &&
                  offsetof(PetBasePropExRecord, growth) == 68 &&
                  sizeof(PetBasePropExRecord) == 132,
              "growth record layout");
static_assert(offsetof(AIPetSkillRecord, name) == 8 &&
                  offsetof(AIPetSkillRecord, skillType) == 44 &&
                  offsetof(AIPetSkillRecord, probabilitys) == 52 &&
                  offsetof(AIPetSkillRecord, probabilitysEx) == 84 &&
                  offsetof(AIPetSkillRecord, imgResId) == 116 && sizeof(AIPetSkillRecord) == 120,
              "AI pet skill layout");
static_assert(offsetof(PetAttributeBlock, physicalAttack) == 24 &&
                  offsetof(PetAttributeBlock, magicDefences) == 36 &&
                  offsetof(PetAttributeBlock, dodge) == 56 && sizeof(PetAttributeBlock) == 60,
              "pet attribute block layout");
