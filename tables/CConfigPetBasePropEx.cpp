/*
 * Holds a single record of growth numbers that is usable from construction on. One table of keys,
 * defaults and target fields drives both the initial defaults and the script reader, so the two
 * cannot disagree. Read builds a fresh record and swaps it in at the end, and the index accessors
 * share one bounds-checked helper.
 */
#include "tables/CConfigPetBasePropEx.h"

#include <cstdint>

#include "tables/reading/TableReading.h"

namespace {

// Ties a script key to its default and, through a pointer to member, to the field of the growth
// block that receives it.
struct GrowthKey {
  const char* key;
  int32_t fallback;
  int32_t PetGrowthBlock::*field;
};

// A new constant needs a field in PetGrowthBlock and a row here; both loops then pick it up.
constexpr GrowthKey kGrowthKeys[] = {
    {"celerity_rateof_ps", 3, &PetGrowthBlock::celerityRateOfPs},
    {"mental_rateof_ms", 3, &PetGrowthBlock::mentalRateOfMs},
    {"force_rateof_pa", 40, &PetGrowthBlock::forceRateOfPa},
    {"mental_rateof_ma", 40, &PetGrowthBlock::mentalRateOfMa},
    {"constit_rateof_pd", 150, &PetGrowthBlock::constitRateOfPd},
    {"wisdom_rateof_md", 150, &PetGrowthBlock::wisdomRateOfMd},
    {"celerity_rateof_veracity", 5, &PetGrowthBlock::celerityRateOfVeracity},
    {"celerity_rateof_hedge", 2, &PetGrowthBlock::celerityRateOfHedge},
    {"constit_rateof_hp", 400, &PetGrowthBlock::constitRateOfHp},
    {"default_physics_suddenly", 1, &PetGrowthBlock::defaultPhysicsSuddenly},
    {"default_magic_suddenly", 1, &PetGrowthBlock::defaultMagicSuddenly},
    {"default_base_veracity", 40, &PetGrowthBlock::defaultBaseVeracity},
    {"default_base_hedge", 2, &PetGrowthBlock::defaultBaseHedge},
    {"veracity_rate", 20, &PetGrowthBlock::veracityRate},
    {"hedge_rate", 20, &PetGrowthBlock::hedgeRate},
    {"attack_rate", 20, &PetGrowthBlock::attackRate},
};

PetBasePropExRecord DefaultRecord() {
  PetBasePropExRecord record = ZeroRecord<PetBasePropExRecord>();
  for (const GrowthKey& key : kGrowthKeys) record.growth.*key.field = key.fallback;
  return record;
}

// The array length is deduced, so each accessor is limited by its own array: index -1 or N gives 0
// instead of reading outside.
template <size_t N>
int32_t Entry(const int32_t (&values)[N], int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(N) ? values[index] : 0;
}

}  // namespace

CConfigPetBasePropEx::CConfigPetBasePropEx(TableServices& services)
    : CConfigTable(services), m_record(DefaultRecord()) {}

bool CConfigPetBasePropEx::Read(ITableObject*, ResScriptNode* script, const char*) {
  ResScriptNode* item = ScriptList(script, 0);
  if (item == nullptr) return false;
  // Filled aside from m_record, so a return on a missing list leaves the previous constants in
  // force.
  PetBasePropExRecord record = ZeroRecord<PetBasePropExRecord>();
  ScriptInts(item, "PotentialAdd", record.potentialAdd);
  ScriptInts(item, "Grow_rate", record.growRate);
  ScriptInts(item, "Carry_rate", record.carryRate);
  for (const GrowthKey& key : kGrowthKeys) {
    record.growth.*key.field = ScriptInt(item, key.key, key.fallback);
  }
  // Assigned in place, so a pointer handed out by PetGrowthConstants stays valid and sees the new
  // values.
  m_record = record;
  return true;
}

int32_t CConfigPetBasePropEx::PetPotentialAdd(int32_t index) const {
  return Entry(m_record.potentialAdd, index);
}

int32_t CConfigPetBasePropEx::PetGrowRate(int32_t index) const {
  return Entry(m_record.growRate, index);
}

int32_t CConfigPetBasePropEx::PetCarryRate(int32_t index) const {
  return Entry(m_record.carryRate, index);
}
