// Records of the weapon soul tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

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

// SaintWeaponSoulETable.cse: an effect type and its values in file order. Plain data that any
// compiler lays out alike: the values (columns 3 on, at most count of them) are valueCount
// 32-bit integers at values, owned by the table; values is null when valueCount is 0. Both stay
// valid until the table reloads.
struct SaintEffectRecord {
  int32_t effectType;     // column 0
  int32_t count;          // column 2, as written (may exceed the values the row holds)
  int32_t valueCount;     // values held
  const int32_t* values;  // valueCount values in file order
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
static_assert(std::is_standard_layout<SaintEffectRecord>::value &&
                  std::is_trivially_copyable<SaintEffectRecord>::value,
              "saint effect record is plain data");
static_assert(offsetof(SaintEffectRecord, count) == 4 &&
                  offsetof(SaintEffectRecord, valueCount) == 8 &&
                  offsetof(SaintEffectRecord, values) == (sizeof(void*) == 4 ? 12 : 16) &&
                  sizeof(SaintEffectRecord) == (sizeof(void*) == 4 ? 16 : 24),
              "saint effect layout (16 bytes in the game's 32-bit build)");
static_assert(offsetof(SaintEffectValueRecord, position) == 4 &&
                  offsetof(SaintEffectValueRecord, count) == 8 &&
                  sizeof(SaintEffectValueRecord) == 12,
              "saint reverse record layout");
