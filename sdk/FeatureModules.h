// The interfaces of the feature modules whose operations the program itself never calls: it
// only keeps them in the registry for other modules and ends them through their Release. Each
// module's factory export and its argument list stand next to its interface.
#pragma once

#include <cstdint>

#include "sdk/IHerald.h"
#include "sdk/IParley.h"

class IGlobal;
class ILogbook;
class IResMgr;
class ITablekeepManager;

#define ZO_OPAQUE_MODULE_INTERFACE(Name)                                        \
  class Name {                                                                   \
   public:                                                                       \
    /* Called once by the module's helper; the object is gone afterwards. */    \
    virtual void Release() = 0;                                                  \
                                                                                 \
   protected:                                                                    \
    ~Name() = default;                                                           \
  }

ZO_OPAQUE_MODULE_INTERFACE(ITechne);         // skill manager
ZO_OPAQUE_MODULE_INTERFACE(IWaresFactory);   // item factory
ZO_OPAQUE_MODULE_INTERFACE(IRecharge);       // cooldown system
ZO_OPAQUE_MODULE_INTERFACE(ISonance);        // sound system
ZO_OPAQUE_MODULE_INTERFACE(IDuel);           // player-versus-player system
ZO_OPAQUE_MODULE_INTERFACE(IAfflict);        // status system
ZO_OPAQUE_MODULE_INTERFACE(IVisuals);        // effect factory
ZO_OPAQUE_MODULE_INTERFACE(IPotion);         // medicine client
ZO_OPAQUE_MODULE_INTERFACE(ICraft);          // work-skill system
ZO_OPAQUE_MODULE_INTERFACE(IWordguard);      // keyword filter
ZO_OPAQUE_MODULE_INTERFACE(IKinship);        // friend client, first interface
ZO_OPAQUE_MODULE_INTERFACE(IKinshipSecond);  // friend client, second interface
ZO_OPAQUE_MODULE_INTERFACE(IKinshipThird);   // friend client, third interface
ZO_OPAQUE_MODULE_INTERFACE(IParty);          // team client
ZO_OPAQUE_MODULE_INTERFACE(IContact);        // interaction client
ZO_OPAQUE_MODULE_INTERFACE(ISatchel);        // container manager
ZO_OPAQUE_MODULE_INTERFACE(IBarter);         // NPC trade client
ZO_OPAQUE_MODULE_INTERFACE(IGuild);          // clan client
ZO_OPAQUE_MODULE_INTERFACE(ILedger);         // platform-account client

#undef ZO_OPAQUE_MODULE_INTERFACE

// Factory exports, each a plain cdecl function returning nonzero on success; out receives the
// new interface, owned by the caller. registry is the program's registry.
using CreateHeraldFn = int32_t (*)(IHerald** out, IResMgr* resMgr, ILogbook* trace,
                                   const char* eventScript, int32_t flag);
using CreateTechneManagerFn = int32_t (*)(int32_t version, ITechne** out, IGlobal* registry);
using CreateWaresFactoryFn = int32_t (*)(int32_t version, IWaresFactory** out, IGlobal* registry);
using CreateRechargeObjectFn = int32_t (*)(IRecharge** out, ILogbook* trace,
                                           ITablekeepManager* tables, const char* script,
                                           IGlobal* registry);
using CreateSonanceFn = int32_t (*)(IGlobal* registry, ISonance** out, int32_t channels);
using CreateDuelSystemFn = int32_t (*)(IDuel** out, IGlobal* registry);
using CreateAfflictObjectFn = int32_t (*)(IAfflict** out, IGlobal* registry, int32_t reserved);
using CreateVisualsFactoryFn = int32_t (*)(IVisuals** out, IGlobal* registry, int32_t reserved);
using CreatePotionClientFn = int32_t (*)(int32_t version, IGlobal* registry, IPotion** out);
using CreateCraftObjectFn = int32_t (*)(ICraft** out, IGlobal* registry, int32_t reserved);
using CreateWordguardFn = int32_t (*)(IWordguard** out);
// The game module files its scene, game state and player objects through the registry's
// placement channel (sdk/IRegistryPlacement.h); it hands no interface back.
using CreateRealmModuleFn = int32_t (*)(int32_t version, IGlobal* registry);
using CreateKinshipClientFn = int32_t (*)(int32_t version, IGlobal* registry, IKinship** first,
                                          IKinshipSecond** second, IKinshipThird** third);
using CreatePartyClientFn = int32_t (*)(int32_t version, IGlobal* registry, IParty** out);
using CreateContactClientFn = int32_t (*)(int32_t version, IGlobal* registry, IContact** out);
using CreateSatchelMgrFn = int32_t (*)(ISatchel** out, IGlobal* registry);
using CreateNpcBarterClientFn = int32_t (*)(int32_t version, IGlobal* registry, IBarter** out);
using getGuildClientInstanceFn = int32_t (*)(int32_t version, IGlobal* registry, IGuild** out);
using CreateLedgerClientFn = int32_t (*)(int32_t version, ILedger** out);
