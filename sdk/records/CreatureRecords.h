// Records of the character and creature tables.
#pragma once

#include <cstddef>
#include <cstdint>

// monster.cse: name (column 0) and columns 1 to 48 (values[0] is the monster id).
struct MonsterRecord {
  char name[32];
  int32_t values[48];
};

// update_actorexp.cse: columns 1 (level) and 2.
struct UpdateActorExpRecord {
  int32_t level;
  int32_t value;
};

// ExpDegression.cse: factors for the level differences -15 .. +1.
constexpr int kDegressionFactors = 17;
constexpr int kDegressionLowest = -15;
struct ExpDegressionRecord {
  float factors[kDegressionFactors];
};

// actorheadres.cse: columns 0 to 8 (first key, second key, head id, six attributes).
struct HeadResRecord {
  int32_t values[9];
};

// avatartransfer.cse: columns 1 (avatar id) to 8.
struct AvatarTransferRecord {
  int32_t values[8];
};

// CreaturePropConfig.cse: column 1, name (column 2), columns 3 to 9.
struct CreaturePropRecord {
  int32_t key;
  char name[32];
  int32_t values[7];
};

// ClanPosCfg.cse: columns 0 (clan level), 1 (position) to 6.
struct ClanPosRecord {
  int32_t values[7];
};

static_assert(offsetof(MonsterRecord, values) == 32 && sizeof(MonsterRecord) == 224,
              "monster layout");
static_assert(offsetof(UpdateActorExpRecord, value) == 4 && sizeof(UpdateActorExpRecord) == 8,
              "level experience layout");
static_assert(sizeof(ExpDegressionRecord) == 68, "experience degression layout");
static_assert(sizeof(HeadResRecord) == 36, "head resource layout");
static_assert(sizeof(AvatarTransferRecord) == 32, "avatar transfer layout");
static_assert(offsetof(CreaturePropRecord, key) == 0, "creature property layout");
static_assert(offsetof(CreaturePropRecord, name) == 4, "creature property layout");
static_assert(offsetof(CreaturePropRecord, values) == 36, "creature property layout");
static_assert(sizeof(CreaturePropRecord) == 64, "creature property layout");
static_assert(sizeof(ClanPosRecord) == 28, "clan position layout");
