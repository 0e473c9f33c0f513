// Records of the weapon soul tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One development level of an equipment.
struct WeaponSoulLevelEntry {
  int32_t first;        // WeaponSoulDev.cse column 2 (the same on every level)
  int32_t second;       // column 3
  int32_t values[4];    // column 4 + level, "%d|%d|%d|%d"
  int32_t experience;   // WeaponSoulExp.cse column 2 + level; -1 until that file supplies it
};

constexpr int kWeaponSoulLevels = 60;
struct WeaponSoulRecord {
  int32_t equipmentId;
  WeaponSoulLevelEntry levels[kWeaponSoulLevels];
};

// SaintWeaponSoulETable.cse: an effect type and its values in file order.
struct SaintEffectRecord {
  int32_t effectType;            // column 0
  int32_t count;                 // column 2
  std::vector<int32_t> values;   // columns 3 on, at most count of them
};

// The reverse index: where a value stands.
struct SaintEffectValueRecord {
  int32_t effectType;
  int32_t position;  // 1-based in its type's list
  int32_t count;     // the type's count
};

static_assert(offsetof(WeaponSoulLevelEntry, values) == 8 &&
                  offsetof(WeaponSoulLevelEntry, experience) == 24 &&
                  sizeof(WeaponSoulLevelEntry) == 28,
              "weapon soul level layout");
static_assert(offsetof(WeaponSoulRecord, levels) == 4 && sizeof(WeaponSoulRecord) == 1684,
              "weapon soul layout");
static_assert(offsetof(SaintEffectValueRecord, position) == 4 &&
                  offsetof(SaintEffectValueRecord, count) == 8 &&
                  sizeof(SaintEffectValueRecord) == 12,
              "saint reverse record layout");
