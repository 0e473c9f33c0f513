// Body-part resources and unarmed weapon sounds per occupation (Data\Scp\CreatureNude.res).
// Filled once: updates are refused and the arrays are never cleared.
#pragma once

#include <cstdint>

#include "tables/reading/ConfigTable.h"

class CConfigCreatureNude : public CConfigTable<CConfigCreatureNude, UpdateRule::kRefuse> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\CreatureNude.res";
  static constexpr int kOccupations = 6;
  // Part ids 0 to 32 are accepted; every occupation has room for all 33, so part 32 never
  // lands on the next occupation's part 0.
  static constexpr int kParts = 33;

  explicit CConfigCreatureNude(TableServices& services);

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: every occupation item of the first child list with its part children; any
  // unreadable key or out-of-range occupation or part fails the load.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Part resource of occupation 0..5, part 0..32, which 1 (man) or 2 (woman); 0 otherwise.
  int32_t NudePartRes(int32_t occupation, int32_t part, int32_t which) const;
  int32_t NudePartResShow(int32_t occupation, int32_t part, int32_t which) const;
  // Writes the unarmed attack and hit sounds of occupation 0..5; nothing otherwise.
  void NudeWeaponSounds(int32_t occupation, int32_t* attack, int32_t* hit) const;

 private:
  struct Occupation {
    int32_t parts[kParts][2];
    int32_t partsShow[kParts][2];
    int32_t sounds[2];
  };

  bool ReadOccupation(ResScriptNode* item);
  static int32_t Pick(const int32_t (&pair)[2], int32_t which);

  Occupation m_occupations[kOccupations];
};
