// IConfigQuery slots of the pet, mount, gem, mall, weapon-soul, fragment-exchange, gem-inlay
// and guardian tables. Those members are not part of the collection yet, so each slot answers
// what an empty table answers where that needs no record type (0, null, the empty text); each
// becomes a one-line forward to its member when the member joins the collection.
#include "tables/CConfigCollection.h"

// The id is not looked at, so a caller always takes its not-found path.
const HorseRecord* CConfigCollection::FindHorse(int32_t) { return nullptr; }

const WeaponSoulLevelEntry* CConfigCollection::WeaponSoulLevel(int32_t, int32_t) {
  return nullptr;
}

const TrainAddPropLevelEntry* CConfigCollection::TrainAddProp(int32_t, int32_t) {
  return nullptr;
}

const PetBasePropEntry* CConfigCollection::PetBaseProp(int32_t, int32_t) { return nullptr; }

const PetAddPropEntry* CConfigCollection::PetAddProp(int32_t, int32_t) { return nullptr; }

const PetGrowthBlock* CConfigCollection::PetGrowthConstants() { return nullptr; }

// No range check is needed because nothing is indexed: -1 and 1000 both give 0.
int32_t CConfigCollection::PetPotentialAdd(int32_t) { return 0; }

int32_t CConfigCollection::PetGrowRate(int32_t) { return 0; }

int32_t CConfigCollection::PetCarryRate(int32_t) { return 0; }

// Neither reads petData nor writes m_petAttributes, so a null argument does no harm here.
const PetAttributeBlock* CConfigCollection::ComputePetAttributes(const void*) { return nullptr; }

const PetTitleRecord* CConfigCollection::FindPetTitle(int32_t) { return nullptr; }

const AIPetSkillRecord* CConfigCollection::FindAIPetSkill(int32_t) { return nullptr; }

int32_t CConfigCollection::HorseAvatar(int32_t, int32_t) { return 0; }

const MSUpgradeLevelEntry* CConfigCollection::MSUpgradeLevel(int32_t, int32_t, int32_t) {
  return nullptr;
}

const MSEffectLevelRecord* CConfigCollection::MSEffectLevel(uint16_t) { return nullptr; }

const MallSaleRecord* CConfigCollection::FindTradeSale(int32_t) { return nullptr; }

// Null, not an empty list, so a caller has to test it before walking the ids.
const SaleIdList* CConfigCollection::TradeGroup(int32_t) { return nullptr; }

const MallCategory* CConfigCollection::TradeCategory(int32_t) { return nullptr; }

// Agrees with TradeGroup above: a loop bounded by this count never asks for a group.
int32_t CConfigCollection::TradeGroupCount() { return 0; }

const QichengRecord* CConfigCollection::FindQicheng(int32_t) { return nullptr; }

int32_t CConfigCollection::SamsaraLight(int32_t, int32_t) { return 0; }

const SaintEffectRecord* CConfigCollection::FindSaintEffect(int32_t) { return nullptr; }

const SaintEffectValueRecord* CConfigCollection::FindSaintEffectByValue(int32_t) {
  return nullptr;
}

const MallSaleRecord* CConfigCollection::FindMallSale(int32_t, int32_t) { return nullptr; }

const MallCategory* CConfigCollection::FindMallCategory(int32_t, int32_t) { return nullptr; }

const FragmentExchangeRecord* CConfigCollection::FindFragmentExchange(int32_t) {
  return nullptr;
}

// The thing is never dereferenced, so null is accepted and the answer is still false.
bool CConfigCollection::InPetForbidArea(IThing*, int32_t) { return false; }

// Callers must test this before calling through it, since there is no empty object standing behind
// it.
INewDemonConfig* CConfigCollection::NewDemonConfig() { return nullptr; }

const EquipDiamondRecord* CConfigCollection::FindDiamondByValue(int32_t) { return nullptr; }

const EquipDiamondRecord* CConfigCollection::FindDiamond(int32_t) { return nullptr; }

const EquipDiamondRecord* CConfigCollection::FindNextDiamondLevel(int32_t) { return nullptr; }

// The one numeric slot in this file that does not answer 0; -1 cannot be mistaken for a gem whose
// highest level is 0.
int32_t CConfigCollection::MaxDiamondLevel(int32_t) { return -1; }

// A literal rather than null, so the text can be compared or printed without a test. It has static
// storage and must not be freed.
const char* CConfigCollection::QuadrantName(int32_t) { return ""; }

int32_t CConfigCollection::QuadrantValue(int32_t, int32_t) { return 0; }
