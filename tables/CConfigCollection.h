// The single owner of the older-style data tables: loads them in their fixed order and answers
// the game's questions about them through IConfigQuery. The game keeps one with static storage
// duration; the registry attaches the table manager and the trace wrapper, then calls LoadAll.
#pragma once

#include <memory>

#include "tables/CConfigAIPetSkill.h"
#include "tables/CConfigActorExp.h"
#include "tables/CConfigActorHeadRes.h"
#include "tables/CConfigAvatarTransfer.h"
#include "tables/CConfigCastellanGown.h"
#include "tables/CConfigClanPos.h"
#include "tables/CConfigCreatureNude.h"
#include "tables/CConfigCreatureProp.h"
#include "tables/CConfigEquipDiamond.h"
#include "tables/CConfigExpDegression.h"
#include "tables/CConfigFragmentExchange.h"
#include "tables/CConfigGoods.h"
#include "tables/CConfigGoodsSound.h"
#include "tables/CConfigHorse.h"
#include "tables/CConfigHorseAvatar.h"
#include "tables/CConfigMSEffectLevel.h"
#include "tables/CConfigMSQuadrant.h"
#include "tables/CConfigMSUpgradeProp.h"
#include "tables/CConfigMall.h"
#include "tables/CConfigMapInfo.h"
#include "tables/CConfigMonster.h"
#include "tables/CConfigPetAddProp.h"
#include "tables/CConfigPetBaseProp.h"
#include "tables/CConfigPetBasePropEx.h"
#include "tables/CConfigPetTitle.h"
#include "tables/CConfigQicheng.h"
#include "tables/CConfigSamsaraLight.h"
#include "tables/CConfigSecret.h"
#include "tables/CConfigServers.h"
#include "tables/CConfigSkillArea.h"
#include "tables/CConfigSuitEquip.h"
#include "tables/CConfigTradeMall.h"
#include "tables/CConfigTrainAddProp.h"
#include "tables/CConfigUpdateActorExp.h"
#include "tables/CConfigWeaponSoul.h"
#include "tables/CNewDemonConfig.h"
#include "sdk/IConfigQuery.h"
#include "tables/reading/TableServices.h"

class ScratchTable;

class CConfigCollection : public IConfigQuery {
 public:
  // Every table starts empty. manager and trace are borrowed; either may be null and set later
  // with Attach (without a manager every load fails quietly).
  explicit CConfigCollection(ITablekeepManager* manager = nullptr, ITraceHelper* trace = nullptr);
  CConfigCollection(const CConfigCollection&) = delete;
  CConfigCollection& operator=(const CConfigCollection&) = delete;

  // Called by the registry before LoadAll: the services every table loads and traces through.
  void Attach(ITablekeepManager* manager, ITraceHelper* trace);
  // Called once during game initialisation: loads every member in order and stops at the first
  // that fails (members before it keep their content). True when all loaded.
  bool LoadAll();
  // The member at which the last LoadAll stopped, or null after a successful one.
  const char* StoppedAt() const { return m_stoppedAt; }
  // Unregisters every table from the manager. Called by an owner that destroys the collection
  // while the manager lives on (the manager would otherwise call the destroyed tables on the
  // next load or update of their files); the game's static collection outlives its manager.
  void Detach() { UnregisterTables(m_services); }
  // Every (path, table) the tables registered with the manager, in the order they asked.
  const std::vector<TableServices::Registration>& Registrations() const {
    return m_services.registrations;
  }
  // A fresh, empty table of the class of the member registered as sink, made over services
  // (the malls borrow this collection's goods); null when sink is no member.
  std::unique_ptr<ScratchTable> FreshTableLike(const ITableSink* sink, TableServices& services);
  // Whether the member registered as sink takes a later update of its file: false for the
  // tables that load once; true for a sink that is no member, so that it is never let through
  // untried.
  bool TakesUpdates(const ITableSink* sink);
  // The file whose content, merged into the same member, a taken update of path resets, so
  // that it is read again after path: the weapon-soul experience, which the development reader
  // sets to -1 in every level it makes. Null for every other file.
  static const char* FileResetByUpdateOf(const char* path);

  // IConfigQuery
  ICreaturePropQuery* CreaturePropQuery() override;
  const MapInfoRecord* FindMapInfo(int32_t mapId) override;
  bool CopyMapInfos(MapInfoRecord* destination, int32_t* count) override;
  int32_t MapInfoCount() override;
  int32_t NudePartRes(int32_t occupation, int32_t part, int32_t which) override;
  int32_t NudePartResShow(int32_t occupation, int32_t part, int32_t which) override;
  const MonsterRecord* FindMonster(int32_t monsterId) override;
  const GoodsBaseRecord* FindGoods(int32_t goodsId) override;
  const MedicamentRecord* FindMedicament(int32_t goodsId) override;
  const EquipmentLevelRecord* FindEquipment(int32_t goodsId, int32_t level) override;
  const GoodsBaseRecord* FindWarrant(int32_t goodsId) override;
  const GoodsBaseRecord* FindValuables(int32_t goodsId) override;
  int32_t ActorExp(int32_t level) override;
  void NudeWeaponSounds(int32_t occupation, int32_t* attack, int32_t* hit) override;
  int32_t HeadResAttr(int32_t headId, int32_t attribute) override;
  std::vector<int32_t> HeadResList(int32_t first, int32_t second) override;
  int32_t GoodsSound(int32_t goodsId, int32_t kind) override;
  const SecretRecord* FindSecret(int32_t secretId) override;
  float ExpDegression(int32_t level, int32_t difference) override;
  const HorseRecord* FindHorse(int32_t horseId) override;
  const SuitRecord* FindSuit(int32_t suitId) override;
  const int32_t* CastellanGown(int32_t i, int32_t j) override;
  const WeaponSoulLevelEntry* WeaponSoulLevel(int32_t equipmentId, int32_t level) override;
  const TrainAddPropLevelEntry* TrainAddProp(int32_t trainId, int32_t level) override;
  const PetBasePropEntry* PetBaseProp(int32_t petKind, int32_t variation) override;
  const PetAddPropEntry* PetAddProp(int32_t level, int32_t petKind) override;
  const PetGrowthBlock* PetGrowthConstants() override;
  int32_t PetPotentialAdd(int32_t index) override;
  int32_t PetGrowRate(int32_t index) override;
  int32_t PetCarryRate(int32_t index) override;
  const PetAttributeBlock* ComputePetAttributes(const void* petData) override;
  const PetTitleRecord* FindPetTitle(int32_t titleId) override;
  const AIPetSkillRecord* FindAIPetSkill(int32_t petSkillId) override;
  int32_t AvatarTransfer(int32_t avatarId, int32_t index, int32_t* value) override;
  int32_t HorseAvatar(int32_t horseId, int32_t key) override;
  const MSUpgradeLevelEntry* MSUpgradeLevel(int32_t order, int32_t level, int32_t gemId) override;
  const MSEffectLevelRecord* MSEffectLevel(uint16_t effectId) override;
  const MallSaleRecord* FindTradeSale(int32_t saleId) override;
  const SaleIdList* TradeGroup(int32_t groupKey) override;
  const MallCategory* TradeCategory(int32_t category) override;
  int32_t TradeGroupCount() override;
  const QichengRecord* FindQicheng(int32_t ridingId) override;
  int32_t UpdateActorExp(int32_t level) override;
  float ExpDegressionB(int32_t level, int32_t difference) override;
  int32_t SamsaraLight(int32_t value, int32_t column) override;
  const SaintEffectRecord* FindSaintEffect(int32_t effectType) override;
  const SaintEffectValueRecord* FindSaintEffectByValue(int32_t value) override;
  const MallSaleRecord* FindMallSale(int32_t saleId, int32_t mallKind) override;
  const MallCategory* FindMallCategory(int32_t category, int32_t mallKind) override;
  const FragmentExchangeRecord* FindFragmentExchange(int32_t saleId) override;
  bool InPetForbidArea(IThing* thing, int32_t kind) override;
  const char* OccupationName(int32_t occupation) override;
  const ClanPosRecord* FindClanPos(int32_t clanLevel, int32_t position) override;
  INewDemonConfig* NewDemonConfig() override;
  const EquipDiamondRecord* FindDiamondByValue(int32_t value) override;
  const EquipDiamondRecord* FindDiamond(int32_t gemId) override;
  const EquipDiamondRecord* FindNextDiamondLevel(int32_t gemId) override;
  int32_t MaxDiamondLevel(int32_t gemId) override;
  const char* ServerRegionName(const char* serverName) override;
  const char* QuadrantName(int32_t quadrant) override;
  int32_t QuadrantValue(int32_t row, int32_t quadrant) override;

 private:
  // One step of LoadAll: the member's name, its load and the line LoadAll adds when it fails.
  struct LoadStep {
    const char* member;
    bool (*load)(CConfigCollection& collection);
    const char* failureLine;
  };
  static const LoadStep kLoadSteps[];
  // Every member that registers with the manager: its sink, a fresh table of its class, and
  // whether it takes updates (tables/CConfigCollectionFresh.cpp).
  struct FreshMember {
    ITableSink* (*live)(CConfigCollection& collection);
    std::unique_ptr<ScratchTable> (*fresh)(CConfigCollection& collection, TableServices& services);
    bool takesUpdates;
  };
  static const FreshMember kFreshMembers[];
  const FreshMember* MemberOf(const ITableSink* sink);

  TableServices m_services;
  const char* m_stoppedAt = nullptr;

  // Constructed with the others, never loaded by LoadAll (query slot 0).
  CConfigCreatureProp m_ConfigCreatureProp;
  // The members in load order.
  CConfigMapInfo m_ConfigMapInfo;
  CConfigCreatureNude m_ConfigCreatureNude;
  CConfigMonster m_ConfigMonster;
  CConfigGoods m_ConfigGoods;
  CConfigActorExp m_ConfigActorExp;
  CConfigActorHeadRes m_ConfigActorHeadRes;
  CConfigGoodsSound m_ConfigGoodsSound;
  CConfigSecret m_ConfigSecret;
  CConfigExpDegression m_ConfigExpDegression;
  CConfigHorse m_ConfigHorse;
  CConfigSuitEquip m_ConfigSuitEquip;
  CConfigCastellanGown m_ConfigCastellanGown;
  CConfigWeaponSoul m_ConfigWeaponSoul;
  CConfigTrainAddProp m_ConfigTrainAddProp;
  CConfigPetBaseProp m_ConfigPetBaseProp;
  CConfigPetAddProp m_ConfigPetAddProp;
  CConfigPetBasePropEx m_ConfigPetBasePropEx;
  CConfigPetTitle m_ConfigPetTitle;
  CConfigAIPetSkill m_ConfigAIPetSkill;
  CConfigAvatarTransfer m_ConfigAvatarTransfer;
  CConfigHorseAvatar m_ConfigHorseAvatar;
  CConfigMSEffectLevel m_ConfigMSEffectLevel;
  CConfigMSUpgradeProp m_ConfigMSUpgradeProp;
  CConfigTradeMall m_ConfigTradeMall;  // checks its gift packs against m_ConfigGoods
  CConfigQicheng m_ConfigQicheng;
  CConfigUpdateActorExp m_ConfigUpdateActorExp;
  CConfigSamsaraLight m_ConfigSamsaraLight;
  CConfigMall m_ConfigMall;  // likewise
  CConfigSkillArea m_ConfigSkillArea;
  CConfigFragmentExchange m_ConfigFragmentExchange;
  CConfigClanPos m_ConfigClanPos;
  CConfigEquipDiamond m_ConfigEquipDiamond;
  CNewDemonConfig m_NewDemonConfig;
  CConfigMSQuadrant m_ConfigMSQuadrant;
  CConfigServers m_ConfigServers;

  // The result block of ComputePetAttributes, overwritten by every call.
  PetAttributeBlock m_petAttributes;
};
