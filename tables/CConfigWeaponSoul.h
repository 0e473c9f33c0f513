// Weapon souls, from three files in this order: development levels per equipment
// (WeaponSoulDev.cse), the experience of each level merged into them (WeaponSoulExp.cse), and
// the saint effect types with their values and a reverse index (SaintWeaponSoulETable.cse).
// The first two are read all-or-nothing: the development file into a new map that replaces the
// live one, the experience into a list applied to it, each only when the whole file passed its
// checks. Reloads on update; its load writes no line of its own.
#pragma once

#include <map>
#include <vector>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/WeaponSoulRecords.h"

class CConfigWeaponSoul : public CConfigTable<CConfigWeaponSoul, UpdateRule::kReload> {
 public:
  static constexpr const char* kPaths[3] = {"Data\\Scp\\WeaponSoulDev.cse",
                                            "Data\\Scp\\WeaponSoulExp.cse",
                                            "Data\\Scp\\SaintWeaponSoulETable.cse"};
  static constexpr int32_t kMaxExperience = 30000;

  explicit CConfigWeaponSoul(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: the three files in order, stopping at the first failure.
  bool Load();
  // The reader: the file's reader by its path (case-insensitive); an unknown path fails.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Level 0..59 of a present equipment, or null.
  const WeaponSoulLevelEntry* WeaponSoulLevel(int32_t equipmentId, int32_t level) const;
  const SaintEffectRecord* FindSaintEffect(int32_t effectType) const;
  const SaintEffectValueRecord* FindSaintEffectByValue(int32_t value) const;

 private:
  using Development = std::map<int32_t, WeaponSoulRecord>;
  // A saint effect record with the values it points at (a map node never moves, so neither do
  // they once the row is read).
  struct SaintEffect {
    SaintEffectRecord record;
    std::vector<int32_t> values;
  };

  bool ReadDevelopment(ITableObject* table);
  bool ReadExperience(ITableObject* table);
  bool ReadSaintEffects(ITableObject* table);

  Development m_development;
  std::map<int32_t, SaintEffect> m_saintEffects;
  std::map<int32_t, SaintEffectValueRecord> m_saintValues;
};
