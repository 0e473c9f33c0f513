/*
 * Computes a pet's attributes from a raw byte block and three tables. The block is decoded into a
 * plain struct, whose kind, variation and level select the table rows; stats are then scaled by a
 * rate and a quality. Health, attacks and defences also pass through the growth formula, while
 * accuracy and dodge do not. Products are held in 64 bits and saturated on the way to 32, and the
 * caller's result is written after the last value is known.
 */
#include "tables/PetAttributes.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "tables/CConfigPetAddProp.h"
#include "tables/CConfigPetBaseProp.h"
#include "tables/CConfigPetBasePropEx.h"

namespace {

// The fields of the pet data block that the formulas use.
struct PetData {
  uint8_t carryIndex, variation, level, growIndex, kind;
  uint16_t force, constitution, celerity, mental, wisdom;
  uint32_t qualities[5];
};

uint8_t ByteAt(const uint8_t* data, int offset) { return data[offset]; }

uint16_t WordAt(const uint8_t* data, int offset) {
  // The low byte comes first whatever the host's byte order: 0x34, 0x12 gives 0x1234.
  return static_cast<uint16_t>(data[offset] | data[offset + 1] << 8);
}

uint32_t DwordAt(const uint8_t* data, int offset) {
  // Both words are widened to unsigned 32 bits first, because a high word of 0x8000 or more
  // shifted as int would run into the sign bit.
  return static_cast<uint32_t>(WordAt(data, offset)) |
         static_cast<uint32_t>(WordAt(data, offset + 2)) << 16;
}

PetData ReadPetData(const void* block) {
  const uint8_t* data = static_cast<const uint8_t*>(block);
  PetData pet;
  pet.carryIndex = ByteAt(data, pet_data::kCarryRateIndex);
  pet.variation = ByteAt(data, pet_data::kVariation);
  pet.level = ByteAt(data, pet_data::kLevel);
  pet.growIndex = ByteAt(data, pet_data::kGrowRateIndex);
  pet.kind = ByteAt(data, pet_data::kPetKind);
  pet.force = WordAt(data, pet_data::kForce);
  pet.constitution = WordAt(data, pet_data::kForce + 2);
  pet.celerity = WordAt(data, pet_data::kForce + 4);
  pet.mental = WordAt(data, pet_data::kForce + 6);
  pet.wisdom = WordAt(data, pet_data::kForce + 8);
  for (int i = 0; i < 5; ++i) pet.qualities[i] = DwordAt(data, pet_data::kQualities + 4 * i);
  return pet;
}

int32_t Clamp32(double value) {
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int32_t Clamp32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// a * b, saturated to the 64-bit range: stats, rates and qualities come from outside data.
int64_t Multiply(int64_t a, int64_t b) {
  // Leaving early for zero also protects the division by ub below.
  if (a == 0 || b == 0) return 0;
  const int64_t limit = std::numeric_limits<int64_t>::max();
  const bool negative = (a < 0) != (b < 0);
  // Negating in unsigned arithmetic gives the magnitude of the smallest 64-bit value too, which -a
  // could not represent.
  const uint64_t ua = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
  const uint64_t ub = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
  // The product exceeds the limit exactly when ua is above limit / ub, so overflow is found
  // without a wider type.
  if (ua > static_cast<uint64_t>(limit) / ub) return negative ? -limit : limit;
  const int64_t product = static_cast<int64_t>(ua * ub);
  return negative ? -product : product;
}

// stat x rate x quality / 100 / 100, the scaling every formula starts with.
int64_t Scaled(int64_t stat, int64_t rate, int64_t quality) {
  // Dividing last keeps precision: 3 x 130 x 150 is 58500 and gives 5, while dividing after each
  // product would give 3 and then 4.
  return Multiply(Multiply(stat, rate), quality) / 100 / 100;
}

// The growth formula: x grown by the grow and carry rates, truncated toward zero.
class Growth {
 public:
  Growth(double grow, double carry) : m_grow(grow), m_carry(carry) {}
  // With rates 0.5 and 0.25, x = 200 gives 100 + 50 + 200 = 350.
  int32_t Raw(int64_t x) const {
    const double value = static_cast<double>(x);
    return Clamp32(value * m_grow + value * m_carry + value);
  }
  int32_t Clamped(int64_t x) const {
    const int32_t value = Raw(x);
    return value > 0 ? value : 0;
  }

 private:
  double m_grow, m_carry;
};

int32_t AtLeastZero(int64_t value) { return value > 0 ? Clamp32(value) : 0; }

}  // namespace

bool ComputePetAttributes(const CConfigPetBaseProp& baseProps, const CConfigPetAddProp& addProps,
                          const CConfigPetBasePropEx& growth, const void* petData,
                          PetAttributeBlock* result) {
  if (petData == nullptr || result == nullptr) return false;
  const PetData pet = ReadPetData(petData);
  const PetBasePropEntry* base = baseProps.PetBaseProp(pet.kind, pet.variation);
  const PetAddPropEntry* bonus = addProps.PetAddProp(pet.level, pet.kind);
  if (base == nullptr || bonus == nullptr) return false;
  const PetGrowthBlock& r = *growth.PetGrowthConstants();
  // The tables hold percentages, so a rate of 25 enters the formula as 0.25.
  const Growth grown(growth.PetGrowRate(pet.growIndex) / 100.0,
                     growth.PetCarryRate(pet.carryIndex) / 100.0);

  int64_t q[5];
  // Each full 100 of the raw quality adds one point to a base of 100: 2550 gives 125, and 0 gives
  // 100. The largest raw value gives 42949772, so the unsigned sum cannot wrap.
  for (int i = 0; i < 5; ++i) q[i] = pet.qualities[i] / 100u + 100u;

  PetAttributeBlock block;
  // The level bonus is added inside the call, so the grow and carry rates raise it as well.
  block.hp = grown.Clamped(Scaled(pet.constitution, r.constitRateOfHp, q[1]) + bonus->values[6]);
  for (int i = 0; i < 5; ++i) block.qualities[i] = Clamp32(q[i]);
  block.physicalAttack = grown.Clamped(Scaled(pet.force, r.forceRateOfPa, q[0]));
  block.magicAttack = grown.Clamped(Scaled(pet.mental, r.mentalRateOfMa, q[3]));
  block.physicalDefence = grown.Clamped(Scaled(pet.constitution, r.constitRateOfPd, q[1]));
  // Raw keeps the sign here; the floor at zero is applied to each defence below.
  const int64_t wisdom = grown.Raw(Scaled(pet.wisdom, r.wisdomRateOfMd, q[4]));
  for (int i = 0; i < 4; ++i) {
    // Entries 4 to 7 of the base row are percentages: wisdom 300 with an entry of 80 gives 240.
    block.magicDefences[i] = AtLeastZero(Multiply(wisdom, base->values[4 + i]) / 100);
  }
  const int64_t veracity = Scaled(pet.celerity, r.celerityRateOfVeracity, q[2]);
  // The base is added before the rate multiplies: base 10, scaled stat 40 and rate 2 give 100.
  // There is no floor at zero, and dodge follows the same pattern.
  block.accuracy = Clamp32(Multiply(r.defaultBaseVeracity + veracity, r.veracityRate));
  const int64_t hedge = Scaled(pet.celerity, r.celerityRateOfHedge, q[2]);
  block.dodge = Clamp32(Multiply(r.defaultBaseHedge + hedge, r.hedgeRate));
  *result = block;
  return true;
}
