// IConfigQuery slots: one-line forwards to the member tables, and the pet attributes computed
// from four of them into the collection's result block.
#include "tables/CConfigCollection.h"
#include "tables/PetAttributes.h"

// The address of a member, so it is never null and stays valid exactly as long as the collection
// does.
ICreaturePropQuery* CConfigCollection::CreaturePropQuery() { return &m_ConfigCreatureProp; }

const MapInfoRecord* CConfigCollection::FindMapInfo(int32_t mapId) {
  return m_ConfigMapInfo.FindMapInfo(mapId);
}

bool CConfigCollection::CopyMapInfos(MapInfoRecord* destination, int32_t* count) {
  return m_ConfigMapInfo.CopyMapInfos(destination, count);
}

int32_t CConfigCollection::MapInfoCount() { return m_ConfigMapInfo.MapInfoCount(); }

// For example, occupation 2, part 32, which 2 gives the second number of that pair, while which 3
// gives 0. A result of 0 can also mean that the file had no such part, so callers cannot tell the
// cases apart.
int32_t CConfigCollection::NudePartRes(int32_t occupation, int32_t part, int32_t which) {
  return m_ConfigCreatureNude.NudePartRes(occupation, part, which);
}

// Same keys and limits as NudePartRes, but answered from the separate "show" numbers of the part.
int32_t CConfigCollection::NudePartResShow(int32_t occupation, int32_t part, int32_t which) {
  return m_ConfigCreatureNude.NudePartResShow(occupation, part, which);
}

const MonsterRecord* CConfigCollection::FindMonster(int32_t monsterId) {
  return m_ConfigMonster.FindMonster(monsterId);
}

const GoodsBaseRecord* CConfigCollection::FindGoods(int32_t goodsId) {
  return m_ConfigGoods.FindGoods(goodsId);
}

const MedicamentRecord* CConfigCollection::FindMedicament(int32_t goodsId) {
  return m_ConfigGoods.FindMedicament(goodsId);
}

const EquipmentLevelRecord* CConfigCollection::FindEquipment(int32_t goodsId, int32_t level) {
  return m_ConfigGoods.FindEquipment(goodsId, level);
}

// Returns the same record type as FindGoods and FindValuables, so the compiler will not notice if
// one of the three is called in place of another.
const GoodsBaseRecord* CConfigCollection::FindWarrant(int32_t goodsId) {
  return m_ConfigGoods.FindWarrant(goodsId);
}

const GoodsBaseRecord* CConfigCollection::FindValuables(int32_t goodsId) {
  return m_ConfigGoods.FindValuables(goodsId);
}

int32_t CConfigCollection::ActorExp(int32_t level) { return m_ConfigActorExp.ActorExp(level); }

// Leaves both outputs untouched when the occupation is outside 0 to 5, so callers should set them
// beforehand. Either pointer may be null when only one sound is wanted.
void CConfigCollection::NudeWeaponSounds(int32_t occupation, int32_t* attack, int32_t* hit) {
  m_ConfigCreatureNude.NudeWeaponSounds(occupation, attack, hit);
}

int32_t CConfigCollection::HeadResAttr(int32_t headId, int32_t attribute) {
  return m_ConfigActorHeadRes.HeadResAttr(headId, attribute);
}

// Returned by value: the list belongs to the caller, and a later load cannot change it.
std::vector<int32_t> CConfigCollection::HeadResList(int32_t first, int32_t second) {
  return m_ConfigActorHeadRes.HeadResList(first, second);
}

int32_t CConfigCollection::GoodsSound(int32_t goodsId, int32_t kind) {
  return m_ConfigGoodsSound.GoodsSound(goodsId, kind);
}

const SecretRecord* CConfigCollection::FindSecret(int32_t secretId) {
  return m_ConfigSecret.FindSecret(secretId);
}

float CConfigCollection::ExpDegression(int32_t level, int32_t difference) {
  return m_ConfigExpDegression.ExpDegression(level, difference);
}

const SuitRecord* CConfigCollection::FindSuit(int32_t suitId) {
  return m_ConfigSuitEquip.FindSuit(suitId);
}

const int32_t* CConfigCollection::CastellanGown(int32_t i, int32_t j) {
  return m_ConfigCastellanGown.CastellanGown(i, j);
}

int32_t CConfigCollection::AvatarTransfer(int32_t avatarId, int32_t index, int32_t* value) {
  return m_ConfigAvatarTransfer.AvatarTransfer(avatarId, index, value);
}

// Reads a different member from ActorExp, so the same level may get a different answer from each,
// and loading one table does not touch the other.
int32_t CConfigCollection::UpdateActorExp(int32_t level) {
  return m_ConfigUpdateActorExp.UpdateActorExp(level);
}

// Shares its member with ExpDegression, so both depend on the same load.
float CConfigCollection::ExpDegressionB(int32_t level, int32_t difference) {
  return m_ConfigExpDegression.ExpDegressionB(level, difference);
}

const ClanPosRecord* CConfigCollection::FindClanPos(int32_t clanLevel, int32_t position) {
  return m_ConfigClanPos.FindClanPos(clanLevel, position);
}

const char* CConfigCollection::ServerRegionName(const char* serverName) {
  return m_ConfigServers.ServerRegionName(serverName);
}

const HorseRecord* CConfigCollection::FindHorse(int32_t horseId) {
  return m_ConfigHorse.FindHorse(horseId);
}

const WeaponSoulLevelEntry* CConfigCollection::WeaponSoulLevel(int32_t equipmentId,
                                                               int32_t level) {
  return m_ConfigWeaponSoul.WeaponSoulLevel(equipmentId, level);
}

const TrainAddPropLevelEntry* CConfigCollection::TrainAddProp(int32_t trainId, int32_t level) {
  return m_ConfigTrainAddProp.TrainAddProp(trainId, level);
}

const PetBasePropEntry* CConfigCollection::PetBaseProp(int32_t petKind, int32_t variation) {
  return m_ConfigPetBaseProp.PetBaseProp(petKind, variation);
}

// Level comes first here, while PetBaseProp takes the pet kind first. All these parameters are
// int32_t, so swapped arguments compile without complaint.
const PetAddPropEntry* CConfigCollection::PetAddProp(int32_t level, int32_t petKind) {
  return m_ConfigPetAddProp.PetAddProp(level, petKind);
}

// This slot and the three index lookups after it share m_ConfigPetBasePropEx, which
// ComputePetAttributes reads too; a change to that table shows in all of them.
const PetGrowthBlock* CConfigCollection::PetGrowthConstants() {
  return m_ConfigPetBasePropEx.PetGrowthConstants();
}

int32_t CConfigCollection::PetPotentialAdd(int32_t index) {
  return m_ConfigPetBasePropEx.PetPotentialAdd(index);
}

int32_t CConfigCollection::PetGrowRate(int32_t index) {
  return m_ConfigPetBasePropEx.PetGrowRate(index);
}

int32_t CConfigCollection::PetCarryRate(int32_t index) {
  return m_ConfigPetBasePropEx.PetCarryRate(index);
}

// The leading :: is required: without it the name would resolve to this one-argument member and
// the call would not compile. The free function combines three pet tables with petData, writes
// into m_petAttributes and reports success; on failure the caller gets null and never sees the
// block. Each success returns the same address, so comparing two pets means copying the first
// result before asking for the second.
const PetAttributeBlock* CConfigCollection::ComputePetAttributes(const void* petData) {
  return ::ComputePetAttributes(m_ConfigPetBaseProp, m_ConfigPetAddProp, m_ConfigPetBasePropEx,
                                petData, &m_petAttributes)
             ? &m_petAttributes
             : nullptr;
}

const PetTitleRecord* CConfigCollection::FindPetTitle(int32_t titleId) {
  return m_ConfigPetTitle.FindPetTitle(titleId);
}

const AIPetSkillRecord* CConfigCollection::FindAIPetSkill(int32_t petSkillId) {
  return m_ConfigAIPetSkill.FindAIPetSkill(petSkillId);
}

int32_t CConfigCollection::HorseAvatar(int32_t horseId, int32_t key) {
  return m_ConfigHorseAvatar.HorseAvatar(horseId, key);
}

const MSUpgradeLevelEntry* CConfigCollection::MSUpgradeLevel(int32_t order, int32_t level,
                                                             int32_t gemId) {
  return m_ConfigMSUpgradeProp.MSUpgradeLevel(order, level, gemId);
}

// The id is 16 bits wide, so a larger integer is cut down at the call: 65537 arrives as 1 and
// would look up that effect instead.
const MSEffectLevelRecord* CConfigCollection::MSEffectLevel(uint16_t effectId) {
  return m_ConfigMSEffectLevel.MSEffectLevel(effectId);
}

// The trade slots read m_ConfigTradeMall, whereas FindMallSale reads m_ConfigMall and also needs a
// mall kind. Both return MallSaleRecord, so a sale id has to be kept with the mall it came from.
const MallSaleRecord* CConfigCollection::FindTradeSale(int32_t saleId) {
  return m_ConfigTradeMall.FindTradeSale(saleId);
}

const SaleIdList* CConfigCollection::TradeGroup(int32_t groupKey) {
  return m_ConfigTradeMall.TradeGroup(groupKey);
}

const MallCategory* CConfigCollection::TradeCategory(int32_t category) {
  return m_ConfigTradeMall.TradeCategory(category);
}

int32_t CConfigCollection::TradeGroupCount() { return m_ConfigTradeMall.TradeGroupCount(); }

const QichengRecord* CConfigCollection::FindQicheng(int32_t ridingId) {
  return m_ConfigQicheng.FindQicheng(ridingId);
}

int32_t CConfigCollection::SamsaraLight(int32_t value, int32_t column) {
  return m_ConfigSamsaraLight.SamsaraLight(value, column);
}

// The saint effects have no member of their own; they live in the weapon-soul table, so reloading
// that table affects this slot and the next as well as WeaponSoulLevel.
const SaintEffectRecord* CConfigCollection::FindSaintEffect(int32_t effectType) {
  return m_ConfigWeaponSoul.FindSaintEffect(effectType);
}

const SaintEffectValueRecord* CConfigCollection::FindSaintEffectByValue(int32_t value) {
  return m_ConfigWeaponSoul.FindSaintEffectByValue(value);
}

const MallSaleRecord* CConfigCollection::FindMallSale(int32_t saleId, int32_t mallKind) {
  return m_ConfigMall.FindMallSale(saleId, mallKind);
}

const MallCategory* CConfigCollection::FindMallCategory(int32_t category, int32_t mallKind) {
  return m_ConfigMall.FindMallCategory(category, mallKind);
}

const FragmentExchangeRecord* CConfigCollection::FindFragmentExchange(int32_t saleId) {
  return m_ConfigFragmentExchange.FindFragmentExchange(saleId);
}

bool CConfigCollection::InPetForbidArea(IThing* thing, int32_t kind) {
  return m_ConfigSkillArea.InPetForbidArea(thing, kind);
}

// Hands out the whole group object, never null. Callers query its inner tables through the
// interface without coming back to the collection.
INewDemonConfig* CConfigCollection::NewDemonConfig() { return &m_NewDemonConfig; }

// Searches by value, while FindDiamond takes a gem id. Both are int32_t with the same result type,
// so only the choice of slot tells them apart.
const EquipDiamondRecord* CConfigCollection::FindDiamondByValue(int32_t value) {
  return m_ConfigEquipDiamond.FindDiamondByValue(value);
}

const EquipDiamondRecord* CConfigCollection::FindDiamond(int32_t gemId) {
  return m_ConfigEquipDiamond.FindDiamond(gemId);
}

const EquipDiamondRecord* CConfigCollection::FindNextDiamondLevel(int32_t gemId) {
  return m_ConfigEquipDiamond.FindNextDiamondLevel(gemId);
}

int32_t CConfigCollection::MaxDiamondLevel(int32_t gemId) {
  return m_ConfigEquipDiamond.MaxDiamondLevel(gemId);
}

const char* CConfigCollection::QuadrantName(int32_t quadrant) {
  return m_ConfigMSQuadrant.QuadrantName(quadrant);
}

// The row precedes the quadrant, and QuadrantName takes the quadrant alone; both answers come from
// m_ConfigMSQuadrant.
int32_t CConfigCollection::QuadrantValue(int32_t row, int32_t quadrant) {
  return m_ConfigMSQuadrant.QuadrantValue(row, quadrant);
}
