// The helpers of every feature module, one object each with static storage duration (defined
// next to the registry, see ServiceObjects.cpp). The registry's own three (timer axis,
// resource manager, canvas library) are members of CGlobal.
#pragma once

#include "host/EaselHelper.h"
#include "host/ModuleHelper.h"
#include "host/ModuleTable.h"
#include "host/VaultHelper.h"

using CTimerAxisHelper = CModuleHelper<modules::Tickline>;
using CIResMgrHelper = CModuleHelper<modules::Depot>;
using CTablekeepHelper = CModuleHelper<modules::Tablekeep>;
using CHeraldHelper = CModuleHelper<modules::Herald>;
using CTechneHelper = CModuleHelper<modules::Techne>;
using CWaresHelper = CModuleHelper<modules::Wares>;
using CBeingsHelper = CModuleHelper<modules::Beings>;
using CRechargeHelper = CModuleHelper<modules::Recharge>;
using CSonanceHelper = CModuleHelper<modules::Sonance>;
using CDuelHelper = CModuleHelper<modules::Duel>;
using CAfflictHelper = CModuleHelper<modules::Afflict>;
using CVisualsHelper = CModuleHelper<modules::Visuals>;
using CPotionHelper = CModuleHelper<modules::Potion>;
using CCraftHelper = CModuleHelper<modules::Craft>;
using CWordguardHelper = CModuleHelper<modules::Wordguard>;
using CSteerHelper = CModuleHelper<modules::Steer>;
using CRealmHelper = CModuleHelper<modules::Realm>;
using CParleyHelper = CModuleHelper<modules::Parley>;
using CKinshipHelper = CModuleHelper<modules::Kinship>;
using CPartyHelper = CModuleHelper<modules::Party>;
using CContactHelper = CModuleHelper<modules::Contact>;
using CSatchelHelper = CModuleHelper<modules::Satchel>;
using CBarterHelper = CModuleHelper<modules::Barter>;
using CGuildHelper = CModuleHelper<modules::Guild>;
using CLedgerHelper = CModuleHelper<modules::Ledger>;
using CTerrainHelper = CModuleHelper<modules::Terrain>;

// Created by CGlobal::Create.
extern CTablekeepHelper g_TablekeepHelper;
// CGlobal::EventServer() returns this helper's Interface() on each call and keeps no copy, so the
// answer is null while the service is absent and follows the helper from then on.
extern CHeraldHelper g_HeraldHelper;
// Read through CGlobal::SkillManager(), which hands it out as ITechne; a caller that may run
// before Create has finished must expect null.
extern CTechneHelper g_TechneHelper;
// CGlobal::ItemFactory() reads this one afresh at each call, so asking again is surer than keeping
// the pointer across the closing of a map.
extern CWaresHelper g_WaresHelper;
// Each alias above is a CModuleHelper over a different modules type, so the helpers are unrelated
// types and one cannot be passed where another is expected.
extern CBeingsHelper g_BeingsHelper;
// Being objects with static storage duration, the helpers have no promised construction order
// relative to statics of other source files; constructors of such statics must not rely on them.
extern CRechargeHelper g_RechargeHelper;
extern CSonanceHelper g_SonanceHelper;
extern CDuelHelper g_DuelHelper;
extern CAfflictHelper g_AfflictHelper;
extern CVisualsHelper g_VisualsHelper;
extern CPotionHelper g_PotionHelper;
extern CCraftHelper g_CraftHelper;
extern CWordguardHelper g_WordguardHelper;
// Created by CGameApp::InitGame.
extern CSteerHelper g_SteerHelper;
extern CRealmHelper g_RealmHelper;
extern CParleyHelper g_ParleyHelper;
extern CKinshipHelper g_KinshipHelper;
extern CPartyHelper g_PartyHelper;
extern CContactHelper g_ContactHelper;
extern CSatchelHelper g_SatchelHelper;
extern CBarterHelper g_BarterHelper;
extern CGuildHelper g_GuildHelper;
extern CLedgerHelper g_LedgerHelper;
// Created by map loading.
extern CTerrainHelper g_TerrainHelper;
// Unlike the other helpers declared here, its type is a class from its own header and not a
// CModuleHelper alias, so a change to that template does not reach it by way of an alias.
extern CVaultHelper g_VaultHelper;
