// IConfigQuery slots served by the goods, map, character, creature, recipe and server tables.
#include "tables/CConfigCollection.h"

ICreaturePropQuery* CConfigCollection::CreaturePropQuery() { return &m_ConfigCreatureProp; }

const MapInfoRecord* CConfigCollection::FindMapInfo(int32_t mapId) {
  return m_ConfigMapInfo.FindMapInfo(mapId);
}

bool CConfigCollection::CopyMapInfos(MapInfoRecord* destination, int32_t* count) {
  return m_ConfigMapInfo.CopyMapInfos(destination, count);
}

int32_t CConfigCollection::MapInfoCount() { return m_ConfigMapInfo.MapInfoCount(); }

int32_t CConfigCollection::NudePartRes(int32_t occupation, int32_t part, int32_t which) {
  return m_ConfigCreatureNude.NudePartRes(occupation, part, which);
}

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

const GoodsBaseRecord* CConfigCollection::FindWarrant(int32_t goodsId) {
  return m_ConfigGoods.FindWarrant(goodsId);
}

const GoodsBaseRecord* CConfigCollection::FindValuables(int32_t goodsId) {
  return m_ConfigGoods.FindValuables(goodsId);
}

int32_t CConfigCollection::ActorExp(int32_t level) { return m_ConfigActorExp.ActorExp(level); }

void CConfigCollection::NudeWeaponSounds(int32_t occupation, int32_t* attack, int32_t* hit) {
  m_ConfigCreatureNude.NudeWeaponSounds(occupation, attack, hit);
}

int32_t CConfigCollection::HeadResAttr(int32_t headId, int32_t attribute) {
  return m_ConfigActorHeadRes.HeadResAttr(headId, attribute);
}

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

int32_t CConfigCollection::UpdateActorExp(int32_t level) {
  return m_ConfigUpdateActorExp.UpdateActorExp(level);
}

float CConfigCollection::ExpDegressionB(int32_t level, int32_t difference) {
  return m_ConfigExpDegression.ExpDegressionB(level, difference);
}

const ClanPosRecord* CConfigCollection::FindClanPos(int32_t clanLevel, int32_t position) {
  return m_ConfigClanPos.FindClanPos(clanLevel, position);
}

const char* CConfigCollection::ServerRegionName(const char* serverName) {
  return m_ConfigServers.ServerRegionName(serverName);
}
