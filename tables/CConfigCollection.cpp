/*
 * Owns the config tables and loads them one after another from a static list of steps. The
 * constructor hands the same services object to the tables and then fills it through Attach, so
 * the manager and trace are in place before LoadAll can run. LoadAll stops at the first step that
 * fails and remembers that step's name in m_stoppedAt.
 */
#include "tables/CConfigCollection.h"

#include "diag/TraceHelper.h"
#include "tables/reading/TableMessages.h"
#include "tables/reading/TableReading.h"

// LoadAll's order. Each member writes its own failure line where it has one; failureLine is
// the line LoadAll itself adds.
#define ZO_STEP(member, name) \
  { name, [](CConfigCollection& c) { return c.member.Load(); }, nullptr }
// The order matters when steps are moved: m_ConfigTradeMall and m_ConfigMall are constructed with
// m_ConfigGoods, and its step comes before both of theirs. Most entries call Load, but
// m_NewDemonConfig is loaded through its own LoadAll.
const CConfigCollection::LoadStep CConfigCollection::kLoadSteps[] = {
    ZO_STEP(m_ConfigMapInfo, "CConfigMapInfo"),
    ZO_STEP(m_ConfigCreatureNude, "CConfigCreatureNude"),
    ZO_STEP(m_ConfigMonster, "CConfigMonster"),
    ZO_STEP(m_ConfigGoods, "CConfigGoods"),
    ZO_STEP(m_ConfigActorExp, "CConfigActorExp"),
    ZO_STEP(m_ConfigActorHeadRes, "CConfigActorHeadRes"),
    ZO_STEP(m_ConfigGoodsSound, "CConfigGoodsSound"),
    ZO_STEP(m_ConfigSecret, "CConfigSecret"),
    ZO_STEP(m_ConfigExpDegression, "CConfigExpDegression"),
    ZO_STEP(m_ConfigHorse, "CConfigHorse"),
    ZO_STEP(m_ConfigSuitEquip, "CConfigSuitEquip"),
    ZO_STEP(m_ConfigCastellanGown, "CConfigCastellanGown"),
    ZO_STEP(m_ConfigWeaponSoul, "CConfigWeaponSoul"),
    ZO_STEP(m_ConfigTrainAddProp, "CConfigTrainAddProp"),
    ZO_STEP(m_ConfigPetBaseProp, "CConfigPetBaseProp"),
    ZO_STEP(m_ConfigPetAddProp, "CConfigPetAddProp"),
    ZO_STEP(m_ConfigPetBasePropEx, "CConfigPetBasePropEx"),
    ZO_STEP(m_ConfigPetTitle, "CConfigPetTitle"),
    ZO_STEP(m_ConfigAIPetSkill, "CConfigAIPetSkill"),
    ZO_STEP(m_ConfigAvatarTransfer, "CConfigAvatarTransfer"),
    ZO_STEP(m_ConfigHorseAvatar, "CConfigHorseAvatar"),
    ZO_STEP(m_ConfigMSEffectLevel, "CConfigMSEffectLevel"),
    ZO_STEP(m_ConfigMSUpgradeProp, "CConfigMSUpgradeProp"),
    ZO_STEP(m_ConfigTradeMall, "CConfigTradeMall"),
    ZO_STEP(m_ConfigQicheng, "CConfigQicheng"),
    ZO_STEP(m_ConfigUpdateActorExp, "CConfigUpdateActorExp"),
    ZO_STEP(m_ConfigSamsaraLight, "CConfigSamsaraLight"),
    ZO_STEP(m_ConfigMall, "CConfigMall"),
    ZO_STEP(m_ConfigSkillArea, "CConfigSkillArea"),
    ZO_STEP(m_ConfigFragmentExchange, "CConfigFragmentExchange"),
    ZO_STEP(m_ConfigClanPos, "CConfigClanPos"),
    {"CConfigEquipDiamond", [](CConfigCollection& c) { return c.m_ConfigEquipDiamond.Load(); },
     table_text::kGemInlayFailed},
    {"CNewDemonConfig", [](CConfigCollection& c) { return c.m_NewDemonConfig.LoadAll(); },
     nullptr},
    {"CConfigMSQuadrant", [](CConfigCollection& c) { return c.m_ConfigMSQuadrant.Load(); },
     table_text::kQuadrantFailed},
    ZO_STEP(m_ConfigServers, "CConfigServers"),
};
#undef ZO_STEP

// The tables receive m_services before the body has filled it, so a table's constructor must not
// use the manager or the trace. The two mall tables also receive m_ConfigGoods.
CConfigCollection::CConfigCollection(ITablekeepManager* manager, ITraceHelper* trace)
    : m_ConfigCreatureProp(m_services),
      m_ConfigMapInfo(m_services),
      m_ConfigCreatureNude(m_services),
      m_ConfigMonster(m_services),
      m_ConfigGoods(m_services),
      m_ConfigActorExp(m_services),
      m_ConfigActorHeadRes(m_services),
      m_ConfigGoodsSound(m_services),
      m_ConfigSecret(m_services),
      m_ConfigExpDegression(m_services),
      m_ConfigHorse(m_services),
      m_ConfigSuitEquip(m_services),
      m_ConfigCastellanGown(m_services),
      m_ConfigWeaponSoul(m_services),
      m_ConfigTrainAddProp(m_services),
      m_ConfigPetBaseProp(m_services),
      m_ConfigPetAddProp(m_services),
      m_ConfigPetBasePropEx(m_services),
      m_ConfigPetTitle(m_services),
      m_ConfigAIPetSkill(m_services),
      m_ConfigAvatarTransfer(m_services),
      m_ConfigHorseAvatar(m_services),
      m_ConfigMSEffectLevel(m_services),
      m_ConfigMSUpgradeProp(m_services),
      m_ConfigTradeMall(m_services, m_ConfigGoods),
      m_ConfigQicheng(m_services),
      m_ConfigUpdateActorExp(m_services),
      m_ConfigSamsaraLight(m_services),
      m_ConfigMall(m_services, m_ConfigGoods),
      m_ConfigSkillArea(m_services),
      m_ConfigFragmentExchange(m_services),
      m_ConfigClanPos(m_services),
      m_ConfigEquipDiamond(m_services),
      m_NewDemonConfig(m_services),
      m_ConfigMSQuadrant(m_services),
      m_ConfigServers(m_services),
      m_petAttributes(ZeroRecord<PetAttributeBlock>()) {
  Attach(manager, trace);
}

// Changes the fields of the existing m_services instead of replacing the object, because the
// tables were constructed with that one. It loads nothing itself.
void CConfigCollection::Attach(ITablekeepManager* manager, ITraceHelper* trace) {
  m_services.manager = manager;
  m_services.trace = trace;
}

bool CConfigCollection::LoadAll() {
  for (const LoadStep& step : kLoadSteps) {
    // A failure ends the run: later steps are not tried, and tables loaded by earlier steps are
    // not undone.
    if (!step.load(*this)) {
      // Steps without a line of their own here have null and add nothing. Passing the text through
      // "%s" keeps a percent sign in it from being taken as a format.
      if (step.failureLine != nullptr) LogMessage(m_services.trace, "%s", step.failureLine);
      m_stoppedAt = step.member;
      return false;
    }
  }
  // Clears the name left by an earlier failed run, so after LoadAll returns null means that every
  // step succeeded.
  m_stoppedAt = nullptr;
  return true;
}

const char* CConfigCollection::OccupationName(int32_t occupation) {
  // The unsigned cast lets one comparison catch both ends: -1 becomes 4294967295, which is not
  // below 6, and so selects entry 0, as 6 does. Values 0 to 5 select their own entry.
  const uint32_t index = static_cast<uint32_t>(occupation);
  return table_text::kOccupationNames[index < 6 ? index : 0];
}
