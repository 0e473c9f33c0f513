// The module table: every feature module the program loads, with its file, factory, fixed
// argument list, start and release policy, and its messages exactly as they are shown.
#pragma once

#include <windows.h>

#include <cstdint>
#include <tuple>

#include "host/ModulePolicy.h"
#include "sdk/FeatureModules.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/IInputDriver.h"
#include "sdk/IResMgr.h"
#include "sdk/ITablekeepManager.h"
#include "sdk/ITerrainView.h"
#include "sdk/IThingFactory.h"
#include "sdk/ITimerAxis.h"
#include "sdk/IVault.h"

// Only pointers to these two pass through the table, so their definitions are not needed here.
class IGlobal;
class ILogbook;

namespace modules {

using S = StartPolicy;
using R = ReleasePolicy;
using U = UnloadPolicy;
using F = ReportFamily;

// Texts of a debug-output module whose catch-all is "<Export>() catch error\r\n".
#define ZO_DEBUG_TEXTS(file, fn)                                                          \
  ModuleTexts {                                                                           \
    "Can not load " file, "Can not GetProAddress('" fn "')", fn "() catch error!",        \
        fn "() catch error\r\n", false, nullptr, nullptr                                  \
  }
// Texts of an error-text module.
#define ZO_ERROR_TEXTS(file, fn)                                                          \
  ModuleTexts {                                                                           \
    "Can't load " file, "Can't GetProcAddress('" fn "')", fn "() error!", nullptr, false, \
        nullptr, nullptr                                                                  \
  }

// Each Create releases the axis still held and loads the library again without keeping the handle.
// The load and export texts are not shown: kCatchAllBox sends both failures to the catch-all text
// and the box with the second caption. With no factory text, a null axis makes Create return false
// without a report.
struct Tickline {
  static constexpr ModuleRow kRow{
      "Tickline.dll", "CreateTickline", S::kLoadsAgain, R::kRelease, U::kNever, F::kCatchAllBox,
      {"Can not load Tickline.dll", "Can not GetProAddress('CreateTickline')", nullptr,
       "Create timer axis catch error\r\n", false, nullptr, "ERROR!! load Tickline.dll failed"}};
  using Factory = CreateTicklineFn;
  using Slots = std::tuple<ITimerAxis*>;
  // The export returns the axis itself and no status, so the pointer test supplies the nonzero
  // value that CallModuleFactory takes for success.
  static int32_t Invoke(Factory create, Slots& slots) {
    std::get<0>(slots) = create(1);
    return std::get<0>(slots) != nullptr;
  }
};

// A second Create releases the manager and frees the library before it loads again, so pointers
// taken earlier from Interface() must not be used after it.
struct Depot {
  static constexpr ModuleRow kRow{
      "Depot.dll", "CreateDepot", S::kClosesFirst, R::kRelease, U::kAtClose, F::kDebugOutput,
      {"Can not load Depot.dll", "Can not GetProcAddress('CreateDepot')", "CreateDepot() error",
       "CIResMgrHelper::Create() : catch error\r\n", false, nullptr, nullptr}};
  using Factory = CreateDepotFn;
  using Slots = std::tuple<IResMgr*>;
  // The caller gives only the logbook; the version is fixed here. A nonzero result with a null
  // slot still makes Create return false, through AllSet, and nothing is reported.
  static int32_t Invoke(Factory create, Slots& slots, ILogbook* trace) {
    return create(kDepotVersion, trace, &std::get<0>(slots));
  }
};

struct Tablekeep {
  // The error-text macro leaves the catch-all text null because ReportCatchAll keeps "Unknown
  // Error!" for this family. A missing library is kept as "Can't load Tablekeep.dll".
  static constexpr ModuleRow kRow{"Tablekeep.dll", "CreateTablekeepManager", S::kClosesFirst,
                                  R::kRelease, U::kAtClose, F::kErrorText,
                                  ZO_ERROR_TEXTS("Tablekeep.dll", "CreateTablekeepManager")};
  using Factory = CreateTablekeepManagerFn;
  using Slots = std::tuple<ITablekeepManager*>;
  static int32_t Invoke(Factory create, Slots& slots, IResMgr* resMgr, ILogbook* trace) {
    return create(&std::get<0>(slots), resMgr, trace);
  }
};

// While the interface is held, Create returns true at once and ignores its arguments: another
// eventScript takes effect only after Close.
struct Herald {
  static constexpr ModuleRow kRow{"Herald.dll", "CreateHerald", S::kReuses, R::kRelease,
                                  U::kAtClose, F::kErrorText,
                                  ZO_ERROR_TEXTS("Herald.dll", "CreateHerald")};
  using Factory = CreateHeraldFn;
  using Slots = std::tuple<IHerald*>;
  static int32_t Invoke(Factory create, Slots& slots, IResMgr* resMgr, ILogbook* trace,
                        const char* eventScript) {
    return create(&std::get<0>(slots), resMgr, trace, eventScript, 1);
  }
};

struct Techne {
  // The macro joins string literals at compile time, so it can't take the names from the row. A
  // changed file or export name must be changed in both places. Close releases the interface but
  // leaves the library loaded until the helper is destroyed, so a Create after Close goes straight
  // to the factory.
  static constexpr ModuleRow kRow{"Techne.dll", "CreateTechneManager", S::kLoadsIfNeeded,
                                  R::kRelease, U::kAtExit, F::kDebugOutput,
                                  ZO_DEBUG_TEXTS("Techne.dll", "CreateTechneManager")};
  using Factory = CreateTechneManagerFn;
  using Slots = std::tuple<ITechne*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(1, &std::get<0>(slots), registry);
  }
};

// Makes the item factory type that Terrain's Invoke takes. Close both releases it and frees the
// library, so what the factory's code still serves must be finished with before that.
struct Wares {
  static constexpr ModuleRow kRow{"Wares.dll", "CreateWaresFactory", S::kClosesFirst,
                                  R::kRelease, U::kAtClose, F::kDebugOutput,
                                  ZO_DEBUG_TEXTS("Wares.dll", "CreateWaresFactory")};
  using Factory = CreateWaresFactoryFn;
  using Slots = std::tuple<IWaresFactory*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(3, &std::get<0>(slots), registry);
  }
};

struct Beings {
  // The first caption belongs to the load, export and factory texts, the second to the box with
  // the system's error text after an exception. The text ending in "catch error!" is the one for a
  // factory that returned 0; the one ending in a line break is for an exception and goes to the
  // debugger output.
  static constexpr ModuleRow kRow{
      "Beings.dll", "CreateBeingsFactory", S::kLoadsIfNeeded, R::kRelease, U::kAtClose,
      F::kMessageBox,
      {"Can not load Beings.dll", "Can not GetProAddress('CreateBeingsFactory')",
       "CreateBeingsFactory() catch error!", "CreateBeingsFactory() catch error\r\n", false,
       "ERROR!! ThingClassFactory Create()!", "ThingClassFactory Create Error"}};
  using Factory = CreateBeingsFactoryFn;
  using Slots = std::tuple<IThingFactory*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(2, registry, &std::get<0>(slots));
  }
};

// A second Create releases the old object but finds the library still loaded, since it is freed
// only when the helper is destroyed.
struct Recharge {
  static constexpr ModuleRow kRow{"Recharge.dll", "CreateRechargeObject", S::kClosesFirst,
                                  R::kRelease, U::kAtExit, F::kErrorText,
                                  ZO_ERROR_TEXTS("Recharge.dll", "CreateRechargeObject")};
  using Factory = CreateRechargeObjectFn;
  using Slots = std::tuple<IRecharge*>;
  // The resource path is fixed here and relative, so the caller passes only the logbook, the table
  // manager and the registry.
  static int32_t Invoke(Factory create, Slots& slots, ILogbook* trace, ITablekeepManager* tables,
                        IGlobal* registry) {
    return create(&std::get<0>(slots), trace, tables, "data\\scp\\Recharge.res", registry);
  }
};

struct Sonance {
  // The texts are written out because they differ from the macro's wording, down to
  // "GetProcAddress" where the macro has "GetProAddress". They are shown exactly as spelled here.
  static constexpr ModuleRow kRow{
      "Sonance.dll", "CreateSonance", S::kClosesFirst, R::kRelease, U::kAtClose,
      F::kDebugOutput,
      {"Can not load Sonance.dll", "Can not GetProcAddress('CreateSonance')",
       "call fail in function : CreateSonance()", "CreateSonance::Create() : catch error\r\n",
       false, nullptr, nullptr}};
  using Factory = CreateSonanceFn;
  using Slots = std::tuple<ISonance*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(registry, &std::get<0>(slots), 16);
  }
};

// When the factory returns 0, "CreateDuelSystem() error!" is kept and the library stays loaded;
// the next Create frees it through Close before trying again.
struct Duel {
  static constexpr ModuleRow kRow{"Duel.dll", "CreateDuelSystem", S::kClosesFirst, R::kRelease,
                                  U::kAtClose, F::kErrorText,
                                  ZO_ERROR_TEXTS("Duel.dll", "CreateDuelSystem")};
  using Factory = CreateDuelSystemFn;
  using Slots = std::tuple<IDuel*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(&std::get<0>(slots), registry);
  }
};

// Close releases the interface and keeps the library. At exit the helper's destructor runs Close
// before Unload, because Release is code inside the library.
struct Afflict {
  static constexpr ModuleRow kRow{"Afflict.dll", "CreateAfflictObject", S::kClosesFirst,
                                  R::kRelease, U::kAtExit, F::kErrorText,
                                  ZO_ERROR_TEXTS("Afflict.dll", "CreateAfflictObject")};
  using Factory = CreateAfflictObjectFn;
  using Slots = std::tuple<IAfflict*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(&std::get<0>(slots), registry, 0);
  }
};

// With the same policies as Afflict, the sequence Create, Close, Create loads the library once and
// calls the factory twice.
struct Visuals {
  static constexpr ModuleRow kRow{"Visuals.dll", "CreateVisualsFactory", S::kClosesFirst,
                                  R::kRelease, U::kAtExit, F::kErrorText,
                                  ZO_ERROR_TEXTS("Visuals.dll", "CreateVisualsFactory")};
  using Factory = CreateVisualsFactoryFn;
  using Slots = std::tuple<IVisuals*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(&std::get<0>(slots), registry, 0);
  }
};

// Close does not call Release here: it clears the slot and frees the library, so a copy of the
// pointer is of no use afterwards. Both captions are the same, so the two kinds of failure box
// differ in their text and icon.
struct Potion {
  static constexpr ModuleRow kRow{
      "Potion.dll", "CreatePotionClient", S::kLoadsIfNeeded, R::kNone, U::kAtClose,
      F::kMessageBox,
      {"Can not load Potion.dll", "Can not GetProAddress('CreatePotionClient')",
       "CreatePotionClient() catch error!", "CreatePotionClient() catch error\r\n", false,
       "ERROR!! load Potion.dll failed", "ERROR!! load Potion.dll failed"}};
  using Factory = CreatePotionClientFn;
  using Slots = std::tuple<IPotion*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(2, registry, &std::get<0>(slots));
  }
};

// A later successful Create does not clear the error text, so callers must go by Create's result
// and not by whether ErrorText() is empty.
struct Craft {
  static constexpr ModuleRow kRow{"Craft.dll", "CreateCraftObject", S::kClosesFirst,
                                  R::kRelease, U::kAtExit, F::kErrorText,
                                  ZO_ERROR_TEXTS("Craft.dll", "CreateCraftObject")};
  using Factory = CreateCraftObjectFn;
  using Slots = std::tuple<ICraft*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(&std::get<0>(slots), registry, 0);
  }
};

// Works once per helper: the handle is never given up, so a second Create returns false without a
// report, even after Close has cleared the slot. The same holds when the first Create loaded the
// library but its factory failed.
struct Wordguard {
  // The one row with the line-break flag set: its catch-all text has no line break of its own, so
  // ReportCatchAll sends one separately.
  static constexpr ModuleRow kRow{
      "Wordguard.dll", "CreateWordguard", S::kFailsWhenLoaded, R::kNone, U::kNever,
      F::kDebugOutput,
      {"Cann't load Wordguard.dll!", "Cann't get process CreateWordguard!",
       "Create Wordguard error!", "Wordguard unknow error!", true, nullptr, nullptr}};
  using Factory = CreateWordguardFn;
  using Slots = std::tuple<IWordguard*>;
  static int32_t Invoke(Factory create, Slots& slots) { return create(&std::get<0>(slots)); }
};

struct Steer {
  // The factory text gets its line break from DebugLine and the catch-all text carries its own, so
  // a returned 0 and an exception look the same in the debugger output.
  static constexpr ModuleRow kRow{
      "Steer.dll", "dllCreateSteer", S::kLoadsIfNeeded, R::kRelease, U::kAtClose,
      F::kDebugOutput,
      {"Can not load Steer.dll", "Can not GetProAddress('dllCreateSteer')",
       "dllCreateSteer() catch error", "dllCreateSteer() catch error\r\n", false, nullptr,
       nullptr}};
  using Factory = dllCreateSteerFn;
  using Slots = std::tuple<IInputDriver*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(registry, &std::get<0>(slots));
  }
};

// Keeps no interface, so success rests on the factory's status alone: AllSet of an empty tuple is
// true. For the same reason this row must not use kReuses, which would return true without loading
// anything. Close has only the library to free.
struct Realm {
  static constexpr ModuleRow kRow{
      "Realm.dll", "CreateRealmModule", S::kLoadsIfNeeded, R::kNone, U::kAtClose,
      F::kMessageBox,
      {"Can not load Realm.dll", "Can not GetProAddress('CreateRealmModule')",
       "CreateRealmModule() catch error!", "CreateRealmModule() catch error\r\n", false,
       "ERROR!! Realm Create()!", "Realm Create Error"}};
  using Factory = CreateRealmModuleFn;
  using Slots = std::tuple<>;
  static int32_t Invoke(Factory create, Slots&, IGlobal* registry) { return create(2, registry); }
};

// Here the registry comes before the slot, while Wares and Techne take them the other way round;
// the order follows each export's own function type.
struct Parley {
  static constexpr ModuleRow kRow{"Parley.dll", "CreateParleyClient", S::kClosesFirst,
                                  R::kRelease, U::kAtClose, F::kDebugOutput,
                                  ZO_DEBUG_TEXTS("Parley.dll", "CreateParleyClient")};
  using Factory = CreateParleyClientFn;
  using Slots = std::tuple<IParley*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(1, registry, &std::get<0>(slots));
  }
};

// The factory fills three interfaces in one call, and Create reuses them only when all three are
// set. If it reports success but leaves one null, Create returns false without a text and the
// other two stay held until Close. Close releases them in tuple order, and Interface<0>() to
// Interface<2>() give them out.
struct Kinship {
  static constexpr ModuleRow kRow{"Kinship.dll", "CreateKinshipClient", S::kReuses, R::kRelease,
                                  U::kAtClose, F::kDebugOutput,
                                  ZO_DEBUG_TEXTS("Kinship.dll", "CreateKinshipClient")};
  using Factory = CreateKinshipClientFn;
  using Slots = std::tuple<IKinship*, IKinshipSecond*, IKinshipThird*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(1, registry, &std::get<0>(slots), &std::get<1>(slots), &std::get<2>(slots));
  }
};

// Calling Create again is cheap while the interface is held. After Close the slot is null and the
// library freed, so the next Create starts again from loading.
struct Party {
  static constexpr ModuleRow kRow{"Party.dll", "CreatePartyClient", S::kReuses, R::kRelease,
                                  U::kAtClose, F::kDebugOutput,
                                  ZO_DEBUG_TEXTS("Party.dll", "CreatePartyClient")};
  using Factory = CreatePartyClientFn;
  using Slots = std::tuple<IParty*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(1, registry, &std::get<0>(slots));
  }
};

// If the factory fails and leaves the slot null, a further Create tries again; it skips the
// loading, because the handle is kept after a failure.
struct Contact {
  static constexpr ModuleRow kRow{"Contact.dll", "CreateContactClient", S::kReuses, R::kRelease,
                                  U::kAtClose, F::kDebugOutput,
                                  ZO_DEBUG_TEXTS("Contact.dll", "CreateContactClient")};
  using Factory = CreateContactClientFn;
  using Slots = std::tuple<IContact*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(1, registry, &std::get<0>(slots));
  }
};

// Unlike the kReuses clients around it, each Create ends the present object and makes a new one,
// so it must not be called just to make sure that one exists.
struct Satchel {
  static constexpr ModuleRow kRow{"Satchel.dll", "CreateSatchelMgr", S::kClosesFirst,
                                  R::kRelease, U::kAtClose, F::kErrorText,
                                  ZO_ERROR_TEXTS("Satchel.dll", "CreateSatchelMgr")};
  using Factory = CreateSatchelMgrFn;
  using Slots = std::tuple<ISatchel*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(&std::get<0>(slots), registry);
  }
};

// The export is not named after the library, and the messages use the export's name: a returned 0
// gives "CreateNpcBarterClient() catch error!".
struct Barter {
  static constexpr ModuleRow kRow{"Barter.dll", "CreateNpcBarterClient", S::kReuses,
                                  R::kRelease, U::kAtClose, F::kDebugOutput,
                                  ZO_DEBUG_TEXTS("Barter.dll", "CreateNpcBarterClient")};
  using Factory = CreateNpcBarterClientFn;
  using Slots = std::tuple<IBarter*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(1, registry, &std::get<0>(slots));
  }
};

// Although the export is named like a getter, its result is treated as owned: Close calls Release
// on it and then frees the library.
struct Guild {
  static constexpr ModuleRow kRow{
      "Guild.dll", "getGuildClientInstance", S::kReuses, R::kRelease, U::kAtClose,
      F::kDebugOutput,
      {"Load Guild.dll failed !", "Not Find getGuildClientInstance !",
       "getGuildClientInstance() Failed!", "getGuildClientInstance() catch error\r\n", false,
       nullptr, nullptr}};
  using Factory = getGuildClientInstanceFn;
  using Slots = std::tuple<IGuild*>;
  static int32_t Invoke(Factory create, Slots& slots, IGlobal* registry) {
    return create(1, registry, &std::get<0>(slots));
  }
};

// The only client kept under kReuses that takes no registry; its Create is called without
// arguments.
struct Ledger {
  static constexpr ModuleRow kRow{"Ledger.dll", "CreateLedgerClient", S::kReuses, R::kRelease,
                                  U::kAtClose, F::kDebugOutput,
                                  ZO_DEBUG_TEXTS("Ledger.dll", "CreateLedgerClient")};
  using Factory = CreateLedgerClientFn;
  using Slots = std::tuple<ILedger*>;
  static int32_t Invoke(Factory create, Slots& slots) { return create(1, &std::get<0>(slots)); }
};

// Easel's two exports share one library; what they make belongs to the caller.
struct EaselCanvas {
  // As Release is not called, Close and a further Create merely forget the pointer, and one helper
  // can make several canvases. A returned 0 has no text and kSilent ignores exceptions, so in both
  // cases the false result is the only sign.
  static constexpr ModuleRow kRow{"Easel.dll", "CreateICanvas", S::kLoadsIfNeeded, R::kNone,
                                  U::kAtExit, F::kSilent,
                                  {"Can not load Easel.dll", "Can not Get CreateICanvas!", nullptr,
                                   nullptr, false, nullptr, nullptr}};
  using Factory = CreateICanvasFn;
  using Slots = std::tuple<ICanvas*>;
  static int32_t Invoke(Factory create, Slots& slots, ILogbook* trace) {
    return create(1, &std::get<0>(slots), trace);
  }
};

// Its helper has a library handle separate from EaselCanvas's. Windows counts the loads of a
// library, so each helper frees its own and Easel.dll stays until the last is given back.
struct EaselBitmap {
  static constexpr ModuleRow kRow{"Easel.dll", "CreateIBitmap", S::kLoadsIfNeeded, R::kNone,
                                  U::kAtExit, F::kSilent,
                                  {"Can not load Easel.dll", "Can not Get CreateIBitmap!", nullptr,
                                   nullptr, false, nullptr, nullptr}};
  using Factory = CreateIBitmapFn;
  using Slots = std::tuple<IBitmap*>;
  static int32_t Invoke(Factory create, Slots& slots) {
    return create(1, &std::get<0>(slots), 0);
  }
};

struct Terrain {
  // Only the load and export failures have texts. A null view or an exception shows up just as a
  // missing interface, which CMapViewHelper::LoadMapFiles then logs with the map's id. Create
  // closes first, so the old view is gone even when the new one fails.
  static constexpr ModuleRow kRow{
      "Terrain.dll", "dllLoadTerrain", S::kClosesFirst, R::kRelease, U::kAtClose, F::kLoadOnly,
      {"can not load Terrain.dll", "Can not GetProcAddress() : dllLoadTerrain\r\n", nullptr,
       nullptr, false, nullptr, nullptr}};
  using Factory = dllLoadTerrainFn;
  using Slots = std::tuple<ITerrainView*>;
  // As with Tickline, the export returns the object and the pointer test makes the status. The
  // helper passes the strings and rectangles on as bare pointers, so they must live until Create
  // returns.
  static int32_t Invoke(Factory create, Slots& slots, IVaultFile* mapFile, IVaultFile* aiFile,
                        IVaultFile* worldMapFile, const char* gridFolder, const char* mapName,
                        const RECT* viewRect, const RECT* miniMapRect, const char* miniMapPath,
                        int32_t dynamicFlag, int32_t miniMapRate, IWaresFactory* itemFactory,
                        ILogbook* trace) {
    std::get<0>(slots) = create(4, mapFile, aiFile, worldMapFile, gridFolder, mapName, viewRect,
                                miniMapRect, miniMapPath, dynamicFlag, miniMapRate, itemFactory,
                                trace);
    return std::get<0>(slots) != nullptr;
  }
};

// The file system made for one map load belongs to the caller.
struct Vault {
  // Keeping the library until exit means that a vault still held by its caller has its code in
  // place after Close. It also spares a reload on the next map.
  static constexpr ModuleRow kRow{
      "Vault.dll", "CreateVault", S::kLoadsIfNeeded, R::kNone, U::kAtExit, F::kDebugOutput,
      {"Can not load Vault.dll", "Can not GetProcAddress('ProcCreateVault')",
       "CreateVault() catch error!", "CreateVault() catch error\r\n", false, nullptr, nullptr}};
  using Factory = CreateVaultFn;
  using Slots = std::tuple<IVault*>;
  // Create never looks at the slot first, so each call makes a new vault for its rootFolder.
  static int32_t Invoke(Factory create, Slots& slots, const char* rootFolder, ILogbook* trace) {
    return create(1, rootFolder, 0, trace, &std::get<0>(slots), 0);
  }
};

#undef ZO_DEBUG_TEXTS
#undef ZO_ERROR_TEXTS

}  // namespace modules
