// The module helpers and the registry, defined in one place so that their order is fixed: the
// registry is destroyed first (its Close releases its services in their order), then every
// helper releases, in reverse order of definition, what it still holds.
#include "host/Global.h"
#include "host/HelperInstances.h"

CTablekeepHelper g_TablekeepHelper;
CHeraldHelper g_HeraldHelper;
CTechneHelper g_TechneHelper;
CWaresHelper g_WaresHelper;
CBeingsHelper g_BeingsHelper;
CRechargeHelper g_RechargeHelper;
CSonanceHelper g_SonanceHelper;
CDuelHelper g_DuelHelper;
CAfflictHelper g_AfflictHelper;
CVisualsHelper g_VisualsHelper;
CPotionHelper g_PotionHelper;
CCraftHelper g_CraftHelper;
CWordguardHelper g_WordguardHelper;
CSteerHelper g_SteerHelper;
CRealmHelper g_RealmHelper;
CParleyHelper g_ParleyHelper;
CKinshipHelper g_KinshipHelper;
CPartyHelper g_PartyHelper;
CContactHelper g_ContactHelper;
CSatchelHelper g_SatchelHelper;
CBarterHelper g_BarterHelper;
CGuildHelper g_GuildHelper;
CLedgerHelper g_LedgerHelper;
CTerrainHelper g_TerrainHelper;
CVaultHelper g_VaultHelper;

namespace {
CGlobal g_Global;
}  // namespace

CGlobal& TheGlobal() { return g_Global; }
