// Records of the gem system (effect levels, upgrades, samsara light), the fragment exchange and
// the gem inlay table, as feature modules read them in place.
#pragma once

#include <cstddef>
#include <cstdint>

// MSEffectLevel.cse.
struct MSEffectLevelRecord {
  int32_t effectId;  // column 0
  char text[128];    // column 1
};

// MSUpgrade.cse: one level of a gem of one order; level 0 marks an entry never filled.
struct MSUpgradeLevelEntry {
  int32_t level;       // column 1
  int32_t values[11];  // columns 3 to 13
};

constexpr int kMSUpgradeOrders = 4;
constexpr int kMSUpgradeLevels = 50;
struct MSUpgradeRecord {
  MSUpgradeLevelEntry levels[kMSUpgradeLevels];
};

// SamsaraLightEffect.cse.
struct SamsaraLightRecord {
  int32_t threshold;  // column 0
  int32_t values[5];  // columns 1 to 5
};

// FragmentExchange.cse.
struct FragmentExchangeRecord {
  int32_t saleId;     // column 2, the key
  int32_t values[7];  // columns 3 to 9
};

// WorkSkillScp\EquipDiamond.cse.
struct EquipDiamondRecord {
  int32_t gemId;       // column 0, the key
  int32_t value;       // column 4
  int32_t values[12];  // columns 5 to 16
  uint8_t level;       // column 2, low 8 bits
  uint8_t group;       // column 3, low 8 bits
  uint8_t fill[2];     // always 0
};

static_assert(offsetof(MSEffectLevelRecord, text) == 4 && sizeof(MSEffectLevelRecord) == 132,
              "effect level layout");
static_assert(offsetof(MSUpgradeLevelEntry, values) == 4 && sizeof(MSUpgradeLevelEntry) == 48,
              "gem upgrade layout");
static_assert(sizeof(MSUpgradeRecord) == 50 * 48, "gem upgrade layout");
static_assert(sizeof(SamsaraLightRecord) == 24, "samsara light layout");
static_assert(offsetof(FragmentExchangeRecord, values) == 4 &&
                  sizeof(FragmentExchangeRecord) == 32,
              "fragment exchange layout");
static_assert(offsetof(EquipDiamondRecord, value) == 4 &&
                  offsetof(EquipDiamondRecord, values) == 8 &&
                  offsetof(EquipDiamondRecord, level) == 56 &&
                  offsetof(EquipDiamondRecord, group) == 57 &&
                  offsetof(EquipDiamondRecord, fill) == 58 && sizeof(EquipDiamondRecord) == 60,
              "gem inlay layout");
