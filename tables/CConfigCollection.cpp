#include "tables/CConfigCollection.h"

#include "diag/TraceHelper.h"
#include "tables/TableMessages.h"

// LoadAll's order. Each member writes its own failure line where it has one; failureLine is
// the line LoadAll itself adds. The later members slot in at their places:
//   10 CConfigHorse, 13 CConfigWeaponSoul, 14 CConfigTrainAddProp, 15 CConfigPetBaseProp,
//   16 CConfigPetAddProp, 17 CConfigPetBasePropEx, 18 CConfigPetTitle, 19 CConfigAIPetSkill,
//   21 CConfigHorseAvatar, 22 CConfigMSEffectLevel, 23 CConfigMSUpgradeProp,
//   24 CConfigTradeMall, 25 CConfigQicheng, 27 CConfigSamsaraLight, 28 CConfigMall,
//   29 CConfigSkillArea, 30 CConfigFragmentExchange; then, after member 31,
//   CConfigEquipDiamond (line table_text::kGemInlayFailed), CNewDemonConfig (no line) and
//   m_ConfigMSQuadrant (line table_text::kQuadrantFailed), before CConfigServers.
const CConfigCollection::LoadStep CConfigCollection::kLoadSteps[] = {
    {"CConfigMapInfo", [](CConfigCollection& c) { return c.m_ConfigMapInfo.Load(); }, nullptr},
    {"CConfigCreatureNude", [](CConfigCollection& c) { return c.m_ConfigCreatureNude.Load(); },
     nullptr},
    {"CConfigMonster", [](CConfigCollection& c) { return c.m_ConfigMonster.Load(); }, nullptr},
    {"CConfigGoods", [](CConfigCollection& c) { return c.m_ConfigGoods.Load(); }, nullptr},
    {"CConfigActorExp", [](CConfigCollection& c) { return c.m_ConfigActorExp.Load(); }, nullptr},
    {"CConfigActorHeadRes", [](CConfigCollection& c) { return c.m_ConfigActorHeadRes.Load(); },
     nullptr},
    {"CConfigGoodsSound", [](CConfigCollection& c) { return c.m_ConfigGoodsSound.Load(); },
     nullptr},
    {"CConfigSecret", [](CConfigCollection& c) { return c.m_ConfigSecret.Load(); }, nullptr},
    {"CConfigExpDegression", [](CConfigCollection& c) { return c.m_ConfigExpDegression.Load(); },
     nullptr},
    {"CConfigSuitEquip", [](CConfigCollection& c) { return c.m_ConfigSuitEquip.Load(); },
     nullptr},
    {"CConfigCastellanGown", [](CConfigCollection& c) { return c.m_ConfigCastellanGown.Load(); },
     nullptr},
    {"CConfigAvatarTransfer",
     [](CConfigCollection& c) { return c.m_ConfigAvatarTransfer.Load(); }, nullptr},
    {"CConfigUpdateActorExp",
     [](CConfigCollection& c) { return c.m_ConfigUpdateActorExp.Load(); }, nullptr},
    {"CConfigClanPos", [](CConfigCollection& c) { return c.m_ConfigClanPos.Load(); }, nullptr},
    {"CConfigServers", [](CConfigCollection& c) { return c.m_ConfigServers.Load(); }, nullptr},
};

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
      m_ConfigSuitEquip(m_services),
      m_ConfigCastellanGown(m_services),
      m_ConfigAvatarTransfer(m_services),
      m_ConfigUpdateActorExp(m_services),
      m_ConfigClanPos(m_services),
      m_ConfigServers(m_services) {
  Attach(manager, trace);
}

void CConfigCollection::Attach(ITablekeepManager* manager, ITraceHelper* trace) {
  m_services.manager = manager;
  m_services.trace = trace;
}

bool CConfigCollection::LoadAll() {
  for (const LoadStep& step : kLoadSteps) {
    if (!step.load(*this)) {
      if (step.failureLine != nullptr) LogMessage(m_services.trace, "%s", step.failureLine);
      m_stoppedAt = step.member;
      return false;
    }
  }
  m_stoppedAt = nullptr;
  return true;
}

const char* CConfigCollection::OccupationName(int32_t occupation) {
  const uint32_t index = static_cast<uint32_t>(occupation);
  return table_text::kOccupationNames[index < 6 ? index : 0];
}
