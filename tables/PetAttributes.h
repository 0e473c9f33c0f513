// A pet's combat attributes from its data block and the pet tables: base property (kind,
// variation), level bonus (level, kind), grow and carry rates and the growth constants.
#pragma once

#include "sdk/records/PetRecords.h"

class CConfigPetAddProp;
class CConfigPetBaseProp;
class CConfigPetBasePropEx;

// Byte offsets of the fields read from the caller's pet data block (little-endian, any
// alignment); the block is at least kPetDataSize bytes.
namespace pet_data {
constexpr int kCarryRateIndex = 0x39;  // 8-bit
constexpr int kVariation = 0x3A;       // 8-bit
constexpr int kLevel = 0x3B;           // 8-bit
constexpr int kGrowRateIndex = 0x3C;   // 8-bit
constexpr int kPetKind = 0x40;         // 8-bit
constexpr int kForce = 0x4E;           // 16-bit, then constitution, celerity, mental, wisdom
constexpr int kQualities = 0x68;       // five 32-bit qualities Q1 to Q5
constexpr int kPetDataSize = 0x7C;
}  // namespace pet_data

// Called by the collection's query slot: writes the 15 attributes into *result and answers
// true; false (result untouched) when petData is null or the kind, variation or level is not
// in the tables. petData is only read.
bool ComputePetAttributes(const CConfigPetBaseProp& baseProps, const CConfigPetAddProp& addProps,
                          const CConfigPetBasePropEx& growth, const void* petData,
                          PetAttributeBlock* result);
