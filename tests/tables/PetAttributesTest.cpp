// A pet's combat attributes from its data block and the four pet tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tables/CConfigPetAddProp.h"
#include "tables/CConfigPetBaseProp.h"
#include "tables/CConfigPetBasePropEx.h"
#include "tables/PetAttributes.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Runs ComputePetAttributes on hand-built pet data and compares the results with numbers worked
// out by hand. A test fills a Pet, Block lays it out as bytes, and Compute passes those bytes with
// the base, level and growth tables that SetUp loaded from small files. The defaults of Pet match
// the plain kind 1, level 1 rows and point at rates of zero, so a test changes only what it
// examines. Divisions drop the fraction at each step, which the expected values depend on.
struct Pet {
  uint8_t carryIndex = 0, variation = 0, level = 1, growIndex = 0, kind = 1;
  uint16_t force = 0, constitution = 0, celerity = 0, mental = 0, wisdom = 0;
  uint32_t qualities[5] = {0, 0, 0, 0, 0};
};

// Writes byte by byte, low byte first, so neither the machine's byte order nor the odd address
// matters.
void Put16(std::vector<uint8_t>& block, size_t at, uint16_t value) {
  block[at] = static_cast<uint8_t>(value);
  block[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The low half goes first: 100000 is 0x000186A0 and is stored as A0 86 01 00.
void Put32(std::vector<uint8_t>& block, size_t at, uint32_t value) {
  Put16(block, at, static_cast<uint16_t>(value));
  Put16(block, at + 2, static_cast<uint16_t>(value >> 16));
}

// The pet's data block, little-endian, starting one byte into the buffer (so that none of its
// fields is aligned); unused bytes hold 0xCC.
std::vector<uint8_t> Block(const Pet& pet) {
  // The filler is not zero, so a field read from the wrong offset gives a large odd value instead
  // of passing for an unset one.
  std::vector<uint8_t> buffer(1 + pet_data::kPetDataSize, 0xCC);
  const size_t base = 1;
  buffer[base + pet_data::kCarryRateIndex] = pet.carryIndex;
  buffer[base + pet_data::kVariation] = pet.variation;
  buffer[base + pet_data::kLevel] = pet.level;
  buffer[base + pet_data::kGrowRateIndex] = pet.growIndex;
  buffer[base + pet_data::kPetKind] = pet.kind;
  // The order is the layout: the five stats lie side by side as 16-bit values from kForce on, so
  // swapping two here would swap them in the pet.
  const uint16_t stats[5] = {pet.force, pet.constitution, pet.celerity, pet.mental, pet.wisdom};
  for (int i = 0; i < 5; ++i) Put16(buffer, base + pet_data::kForce + 2 * i, stats[i]);
  for (int i = 0; i < 5; ++i) Put32(buffer, base + pet_data::kQualities + 4 * i, pet.qualities[i]);
  return buffer;
}

class PetAttributesTest : public TableTest {
 protected:
  // Kind 3 variation 2 with magic defence factors 50, 100, 150, -10; kind 3 level 10 with a
  // hit point bonus of 500; kind 4 without level bonuses; grow rate 1 = 50 %, carry rate 2 =
  // 25 %.
  void SetUp() override {
    TableTest::SetUp();
    WriteCse("data\\scp\\PetBaseProp.cse",
             Csv({"kind,var", "desc", "desc", "1,0,plain,1,0,0,0,0,0,0,0,0,0,0,0",
                  "3,2,fox,1,0,0,0,1,2,3,4,50,100,150,-10", "4,0,lone,1,0,0,0,0,0,0,0,0,0,0,0"}));
    // The key columns run level, kind here, but kind, variation in the base file. Kind 4 gets no
    // row on purpose: the last test needs a kind with base values and no level bonus.
    WriteCse("data\\scp\\PetAddProp.cse",
             Csv({"level,kind", "desc", "1,1,0,0,0,0,0,0,0,0", "10,3,0,0,0,0,0,0,500,0"}));
    // The rate lists are indexed from 0 by the pet's grow and carry index, so index 0 means no
    // growth in both.
    WriteRes("data\\scp\\PetBasePropEx.res",
             "growth {\n  Grow_rate = 0, 50\n  Carry_rate = 0, 0, 25\n}\n");
    ASSERT_TRUE(m_base.Load());
    ASSERT_TRUE(m_add.Load());
    ASSERT_TRUE(m_growth.Load());
  }

  // A level-10 pet of kind 3 with distinct base values and the given five qualities.
  static Pet LevelTenPet(const std::array<uint32_t, 5>& qualities) {
    Pet pet;
    pet.carryIndex = 2;
    pet.variation = 2;
    pet.level = 10;
    pet.growIndex = 1;
    pet.kind = 3;
    pet.force = 100;
    pet.constitution = 200;
    pet.celerity = 50;
    pet.mental = 80;
    pet.wisdom = 60;
    std::memcpy(pet.qualities, qualities.data(), sizeof pet.qualities);
    return pet;
  }

  bool Compute(const Pet& pet, PetAttributeBlock* result) {
    // The buffer must live until the call returns, and the pet starts at its second byte, hence
    // data() + 1.
    const std::vector<uint8_t> block = Block(pet);
    return ComputePetAttributes(m_base, m_add, m_growth, block.data() + 1, result);
  }

  CConfigPetBaseProp m_base{m_services};
  CConfigPetAddProp m_add{m_services};
  CConfigPetBasePropEx m_growth{m_services};
};

TEST_F(PetAttributesTest, EveryFormulaWithGrowthCarryAndQualities) {
  // The qualities probe the whole-number division: 99 / 100 adds 0, 250 / 100 adds 2, and 100000
  // adds 1000 without a cap. The rates of 50 % and 25 % are added, giving 1.75 and not 1.5 * 1.25.
  const Pet pet = LevelTenPet({0, 1000, 250, 99, 100000});
  PetAttributeBlock result;
  ASSERT_TRUE(Compute(pet, &result));
  // Q' = Q / 100 + 100; grown x = trunc(1.75 x).
  EXPECT_EQ(result.qualities[0], 100);
  EXPECT_EQ(result.qualities[1], 110);
  EXPECT_EQ(result.qualities[2], 102);
  EXPECT_EQ(result.qualities[3], 100);
  EXPECT_EQ(result.qualities[4], 1100);
  EXPECT_EQ(result.hp, 2415);              // (200 * 400 * 110 / 10000 + 500) * 1.75
  EXPECT_EQ(result.physicalAttack, 70);    // 100 * 40 * 100 / 10000 = 40
  EXPECT_EQ(result.magicAttack, 56);       // 80 * 40 * 100 / 10000 = 32
  EXPECT_EQ(result.physicalDefence, 577);  // 330 * 1.75 = 577.5
  // W = trunc(990 * 1.75) = 1732, times 50, 100, 150, -10 percent (clamped at 0).
  EXPECT_EQ(result.magicDefences[0], 866);
  EXPECT_EQ(result.magicDefences[1], 1732);
  EXPECT_EQ(result.magicDefences[2], 2598);
  EXPECT_EQ(result.magicDefences[3], 0);
  // The inner term loses its fraction before the multiplication: 2.55 becomes 2, so (40 + 2) * 20
  // = 840. Growth and carry rates do not enter accuracy or dodge.
  EXPECT_EQ(result.accuracy, 840);  // (40 + 50 * 5 * 102 / 10000) * 20
  EXPECT_EQ(result.dodge, 60);      // (2 + 50 * 2 * 102 / 10000) * 20
}

// All sixteen growth constants from one script, each with a value of its own, and a pet whose
// stats and qualities all differ: a constant or a quality taken for another one shows.
struct GrowthConstant {
  // The script key, its value and the member it must land in. The member pointer lets one loop
  // check all the fields.
  const char* key;
  int32_t value;
  int32_t PetGrowthBlock::*field;
};

const GrowthConstant kDistinctConstants[] = {
    {"celerity_rateof_ps", 11, &PetGrowthBlock::celerityRateOfPs},
    {"mental_rateof_ms", 13, &PetGrowthBlock::mentalRateOfMs},
    {"force_rateof_pa", 37, &PetGrowthBlock::forceRateOfPa},
    {"mental_rateof_ma", 53, &PetGrowthBlock::mentalRateOfMa},
    {"constit_rateof_pd", 170, &PetGrowthBlock::constitRateOfPd},
    {"wisdom_rateof_md", 130, &PetGrowthBlock::wisdomRateOfMd},
    {"celerity_rateof_veracity", 7, &PetGrowthBlock::celerityRateOfVeracity},
    {"celerity_rateof_hedge", 3, &PetGrowthBlock::celerityRateOfHedge},
    {"constit_rateof_hp", 410, &PetGrowthBlock::constitRateOfHp},
    {"default_physics_suddenly", 17, &PetGrowthBlock::defaultPhysicsSuddenly},
    {"default_magic_suddenly", 19, &PetGrowthBlock::defaultMagicSuddenly},
    {"default_base_veracity", 43, &PetGrowthBlock::defaultBaseVeracity},
    {"default_base_hedge", 5, &PetGrowthBlock::defaultBaseHedge},
    {"veracity_rate", 23, &PetGrowthBlock::veracityRate},
    {"hedge_rate", 29, &PetGrowthBlock::hedgeRate},
    {"attack_rate", 31, &PetGrowthBlock::attackRate},
};

TEST_F(PetAttributesTest, EveryConstantAndQualityFeedsItsOwnFormula) {
  std::string script = "growth {\n  Grow_rate = 0, 50\n  Carry_rate = 0, 0, 25\n";
  script += "  PotentialAdd = 61, 62, 63, 64, 65\n";
  for (const GrowthConstant& c : kDistinctConstants)
    script += "  " + std::string(c.key) + " = " + std::to_string(c.value) + "\n";
  WriteRes("data\\scp\\PetBasePropEx.res", script + "}\n");
  // Loads over the constants from SetUp, so the script repeats the two rate lists to keep the
  // factor of 1.75.
  ASSERT_TRUE(m_growth.Load());
  const PetGrowthBlock& read = *m_growth.PetGrowthConstants();
  // This read-back is what checks the constants that the expected numbers below do not use, such
  // as attack_rate.
  for (const GrowthConstant& c : kDistinctConstants) EXPECT_EQ(read.*c.field, c.value) << c.key;
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(m_growth.PetPotentialAdd(i), 61 + i);

  const Pet pet = LevelTenPet({300, 1000, 250, 700, 5000});
  PetAttributeBlock result;
  ASSERT_TRUE(Compute(pet, &result));
  const int32_t expectedQualities[5] = {103, 110, 102, 107, 150};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(result.qualities[i], expectedQualities[i]) << i;
  EXPECT_EQ(result.hp, 2453);              // (200 * 410 * Q2' / 10000 + 500) * 1.75
  EXPECT_EQ(result.physicalAttack, 66);    // 100 * 37 * Q1' / 10000 = 38
  // Shows that the fraction goes before growth is applied: 45.368 becomes 45, and 45 * 1.75 gives
  // 78, where the unrounded value would have given 79.
  EXPECT_EQ(result.magicAttack, 78);       // 80 * 53 * Q4' / 10000 = 45
  EXPECT_EQ(result.physicalDefence, 654);  // 200 * 170 * Q2' / 10000 = 374
  // W = trunc(60 * 130 * Q5' / 10000 * 1.75) = 204, times 50, 100, 150, -10 percent.
  EXPECT_EQ(result.magicDefences[0], 102);
  EXPECT_EQ(result.magicDefences[1], 204);
  EXPECT_EQ(result.magicDefences[2], 306);
  EXPECT_EQ(result.magicDefences[3], 0);
  EXPECT_EQ(result.accuracy, 1058);  // (43 + 50 * 7 * Q3' / 10000) * 23
  EXPECT_EQ(result.dodge, 174);      // (5 + 50 * 3 * Q3' / 10000) * 29
}

TEST_F(PetAttributesTest, WithoutRatesAndQualitiesPhysicalAttackIsFortyPercentOfForce) {
  // Grow and carry index 0 select rates of 0, and the level 1 row adds nothing, so the base
  // formulas stand alone: 55 * 40 * 100 / 10000 = 22.
  Pet pet;
  pet.force = 55;
  pet.constitution = 10;
  PetAttributeBlock result;
  ASSERT_TRUE(Compute(pet, &result));
  EXPECT_EQ(result.physicalAttack, 22);
  EXPECT_EQ(result.hp, 40);  // 10 * 400 * 100 / 10000
  for (int i = 0; i < 5; ++i) EXPECT_EQ(result.qualities[i], 100);
  EXPECT_EQ(result.accuracy, 800);  // the base accuracy alone
  EXPECT_EQ(result.dodge, 40);
}

TEST_F(PetAttributesTest, HugeQualitiesSaturateInsteadOfWrapping) {
  Pet pet;
  pet.constitution = 65535;
  pet.qualities[1] = std::numeric_limits<uint32_t>::max();
  PetAttributeBlock result;
  ASSERT_TRUE(Compute(pet, &result));
  // 4294967295 / 100 + 100 = 42949772 still fits.
  EXPECT_EQ(result.qualities[1], 42949772);
  // 65535 * 400 * 42949772 / 10000 is about 1.1e11, far above the int32 maximum, and the product
  // before the division does not fit 32 bits either. The result must stop at the maximum and not
  // turn negative.
  EXPECT_EQ(result.hp, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(result.physicalDefence, std::numeric_limits<int32_t>::max());
}

TEST_F(PetAttributesTest, UnknownKindVariationOrLevelGiveNothing) {
  PetAttributeBlock result;
  // A pattern other than zero, so that even clearing the result on failure would be noticed by the
  // final comparison.
  std::memset(&result, 0x5A, sizeof result);
  const PetAttributeBlock untouched = result;
  struct Case {
    uint8_t kind, variation, level;
  };
  // In turn: a kind with no base row, a kind with a base row but no level row, an unknown
  // variation, and the levels 0 and 131, which have no row.
  const Case cases[] = {{2, 0, 1}, {4, 0, 1}, {1, 8, 1}, {1, 0, 0}, {1, 0, 131}};
  for (const Case& c : cases) {
    Pet pet;
    pet.kind = c.kind;
    pet.variation = c.variation;
    pet.level = c.level;
    EXPECT_FALSE(Compute(pet, &result))
        << int(c.kind) << " " << int(c.variation) << " " << int(c.level);
  }
  EXPECT_FALSE(ComputePetAttributes(m_base, m_add, m_growth, nullptr, &result));
  EXPECT_EQ(std::memcmp(&result, &untouched, sizeof result), 0);
}

}  // namespace
