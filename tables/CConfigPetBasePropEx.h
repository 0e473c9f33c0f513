// The pet growth constants (data\scp\PetBasePropEx.res): potential additions, grow and carry
// rates and the constant block of the attribute formulas, from the script's first item. Every
// load overwrites the whole record (missing keys take their defaults). Reloads on update.
#pragma once

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class CConfigPetBasePropEx : public CConfigTable<CConfigPetBasePropEx, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "data\\scp\\PetBasePropEx.res";

  // Starts with zero rates and the constants' defaults.
  explicit CConfigPetBasePropEx(TableServices& services);

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: the keys of the root's first child; false when the script or the child is missing.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The constant block; always valid.
  const PetGrowthBlock* PetGrowthConstants() const { return &m_record.growth; }
  // Entry 0..4 (carry rates 0..6), or 0.
  int32_t PetPotentialAdd(int32_t index) const;
  int32_t PetGrowRate(int32_t index) const;
  int32_t PetCarryRate(int32_t index) const;

 private:
  PetBasePropExRecord m_record;
};
