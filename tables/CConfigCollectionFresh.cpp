// Fresh tables like the collection's members, for trying a changed file before the live table
// is told about it.
#include "tables/CConfigCollection.h"
#include "tables/live/ScratchTable.h"
#include "tables/reading/TextCompare.h"

// Expands to one FreshMember initialiser. The lambdas capture nothing, so they convert to the
// plain function pointers the struct holds. sink is pasted after "c.", so it may be a member name
// or a call such as m_NewDemonConfig.Levels(), as long as the result has an address to take.
// Nothing here ties Type to sink: a row naming the wrong class can still compile and would then
// try a file with the wrong reader.
#define ZO_FRESH(Type, sink)                                                               \
  {                                                                                        \
    [](CConfigCollection& c) -> ITableSink* { return &c.sink; },                           \
        [](CConfigCollection&, TableServices& s) -> std::unique_ptr<ScratchTable> {        \
          return std::make_unique<ScratchOf<Type>>(s);                                     \
        },                                                                                 \
        TableTakesUpdates<Type>()                                                               \
  }
// Differs from ZO_FRESH only in handing the new table c.m_ConfigGoods, the live goods of this
// collection. The scratch mall is therefore tried against the goods now in memory, and the
// collection must outlive it.
#define ZO_FRESH_WITH_GOODS(Type, sink)                                                    \
  {                                                                                        \
    [](CConfigCollection& c) -> ITableSink* { return &c.sink; },                           \
        [](CConfigCollection& c, TableServices& s) -> std::unique_ptr<ScratchTable> {      \
          return std::make_unique<ScratchOf<Type>>(s, c.m_ConfigGoods);                    \
        },                                                                                 \
        TableTakesUpdates<Type>()                                                               \
  }
// A table without a row here is treated as no member: FreshTableLike gives null for it and
// TakesUpdates gives true. m_NewDemonConfig has no row of its own; the seven tables inside it are
// listed one by one, since each is a separate sink.
const CConfigCollection::FreshMember CConfigCollection::kFreshMembers[] = {
    ZO_FRESH(CConfigCreatureProp, m_ConfigCreatureProp),
    ZO_FRESH(CConfigMapInfo, m_ConfigMapInfo),
    ZO_FRESH(CConfigCreatureNude, m_ConfigCreatureNude),
    ZO_FRESH(CConfigMonster, m_ConfigMonster),
    ZO_FRESH(CConfigGoods, m_ConfigGoods),
    ZO_FRESH(CConfigActorExp, m_ConfigActorExp),
    ZO_FRESH(CConfigActorHeadRes, m_ConfigActorHeadRes),
    ZO_FRESH(CConfigGoodsSound, m_ConfigGoodsSound),
    ZO_FRESH(CConfigSecret, m_ConfigSecret),
    ZO_FRESH(CConfigExpDegression, m_ConfigExpDegression),
    ZO_FRESH(CConfigHorse, m_ConfigHorse),
    ZO_FRESH(CConfigSuitEquip, m_ConfigSuitEquip),
    ZO_FRESH(CConfigCastellanGown, m_ConfigCastellanGown),
    ZO_FRESH(CConfigWeaponSoul, m_ConfigWeaponSoul),
    ZO_FRESH(CConfigTrainAddProp, m_ConfigTrainAddProp),
    ZO_FRESH(CConfigPetBaseProp, m_ConfigPetBaseProp),
    ZO_FRESH(CConfigPetAddProp, m_ConfigPetAddProp),
    ZO_FRESH(CConfigPetBasePropEx, m_ConfigPetBasePropEx),
    ZO_FRESH(CConfigPetTitle, m_ConfigPetTitle),
    ZO_FRESH(CConfigAIPetSkill, m_ConfigAIPetSkill),
    ZO_FRESH(CConfigAvatarTransfer, m_ConfigAvatarTransfer),
    ZO_FRESH(CConfigHorseAvatar, m_ConfigHorseAvatar),
    ZO_FRESH(CConfigMSEffectLevel, m_ConfigMSEffectLevel),
    ZO_FRESH(CConfigMSUpgradeProp, m_ConfigMSUpgradeProp),
    ZO_FRESH_WITH_GOODS(CConfigTradeMall, m_ConfigTradeMall),
    ZO_FRESH(CConfigQicheng, m_ConfigQicheng),
    ZO_FRESH(CConfigUpdateActorExp, m_ConfigUpdateActorExp),
    ZO_FRESH(CConfigSamsaraLight, m_ConfigSamsaraLight),
    ZO_FRESH_WITH_GOODS(CConfigMall, m_ConfigMall),
    ZO_FRESH(CConfigSkillArea, m_ConfigSkillArea),
    ZO_FRESH(CConfigFragmentExchange, m_ConfigFragmentExchange),
    ZO_FRESH(CConfigClanPos, m_ConfigClanPos),
    ZO_FRESH(CConfigEquipDiamond, m_ConfigEquipDiamond),
    ZO_FRESH(CConfigNewDemonInfo, m_NewDemonConfig.Levels()),
    ZO_FRESH(CConfigNewDemonProperty, m_NewDemonConfig.Properties()),
    ZO_FRESH(CConfigNewDemonSkill, m_NewDemonConfig.Skills()),
    ZO_FRESH(CConfigNewDemonStartEquipment, m_NewDemonConfig.StarRings()),
    ZO_FRESH(CConfigNewDemonLetter, m_NewDemonConfig.Letters()),
    ZO_FRESH(CConfigNewDemonQualityInterval, m_NewDemonConfig.QualityIntervals()),
    ZO_FRESH(CConfigNewDemonQualitySkill, m_NewDemonConfig.QualitySkills()),
    ZO_FRESH(CConfigMSQuadrant, m_ConfigMSQuadrant),
    ZO_FRESH(CConfigServers, m_ConfigServers),
};
#undef ZO_FRESH_WITH_GOODS
#undef ZO_FRESH

// The addresses come from this object, so a sink belonging to another collection matches nothing,
// and neither does null. The result points into the static array and is not owned by the caller.
const CConfigCollection::FreshMember* CConfigCollection::MemberOf(const ITableSink* sink) {
  for (const FreshMember& member : kFreshMembers) {
    if (member.live(*this) == sink) return &member;
  }
  return nullptr;
}

std::unique_ptr<ScratchTable> CConfigCollection::FreshTableLike(const ITableSink* sink,
                                                                TableServices& services) {
  const FreshMember* member = MemberOf(sink);
  // The new table works over the caller's services, not m_services, which keeps it apart from the
  // live tables' own.
  return member != nullptr ? member->fresh(*this, services) : nullptr;
}

bool CConfigCollection::TakesUpdates(const ITableSink* sink) {
  const FreshMember* member = MemberOf(sink);
  // The null test must come first, as it guards the dereference after it.
  return member == nullptr || member->takesUpdates;
}

// The link runs one way: kPaths[0] in any letter case gives kPaths[1], while kPaths[1] itself
// gives null, so following the result a second time ends there.
const char* CConfigCollection::FileResetByUpdateOf(const char* path) {
  return SameTextIgnoringCase(path, CConfigWeaponSoul::kPaths[0]) ? CConfigWeaponSoul::kPaths[1]
                                                                   : nullptr;
}
