// Runs one module helper of the registry in a process of its own, so that a test acting as its
// debugger sees exactly what the helper writes to the debugger output and which boxes it shows.
//
//   host_probe.exe <module> <dll folder> <report file> <operation>...
//     create   the helper's Create with stand-in arguments; reports "create <result>"
//     close    the helper's Close
//     state    reports "state loaded=<library in the process> held=<helper keeps a handle>
//              interfaces=<number set> error=<error text>"
//
// Module files are found in the dll folder (the probe's own folder holds none). When the
// operations are done the probe writes "probe end" to the module log; what follows there is the
// helpers' release at exit.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/Global.h"
#include "host/HelperInstances.h"
#include "modules/common/StandIn.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/IVault.h"

namespace {

// Hides the differing helper types behind plain functions, so main can drive any module the same
// way. A null name marks "no such module".
struct Probe {
  const char* name;
  // The library name that state looks up in the process, whether or not the helper holds a handle.
  const char* file;
  std::function<bool()> create;
  std::function<void()> close;
  std::function<int()> interfaces;
  std::function<bool()> held;
  std::function<const char*()> error;
};

template <class Helper, size_t... index>
int CountSet(const Helper& helper, std::index_sequence<index...>) {
  // Adds 1 for each slot that is set. Three slots with the second one null give 1 + 0 + 1 = 2, and
  // the trailing 0 makes a helper without slots count as 0.
  return ((helper.template Interface<index>() != nullptr ? 1 : 0) + ... + 0);
}

// The functions keep a reference to the helper, so it has to outlive the returned Probe.
template <class Helper>
Probe HelperProbe(const char* name, Helper& helper, std::function<bool()> create) {
  // The slot count comes from the helper's own tuple type, so a helper that gains an interface is
  // counted without a change here.
  constexpr size_t kSlots = std::tuple_size<typename Helper::Slots>::value;
  return Probe{name,
               Helper::File(),
               std::move(create),
               [&helper] { helper.Close(); },
               [&helper] { return CountSet(helper, std::make_index_sequence<kSlots>()); },
               [&helper] { return helper.Module() != nullptr; },
               [&helper] {
                 // ErrorText is compiled only for helpers that derive from ModuleErrorText<true>;
                 // the others report an empty error.
                 if constexpr (std::is_base_of<ModuleErrorText<true>, Helper>::value)
                   return helper.ErrorText();
                 else
                   return "";
               }};
}

// A caller-owned object made by a probe (canvas, bitmap, file system), released by close.
template <class Made>
struct Owned {
  Made* object = nullptr;
  // Clearing the pointer makes a second close harmless and lets state count 0 interfaces
  // afterwards.
  void Release() {
    if (object != nullptr) object->Release();
    object = nullptr;
  }
};

// These live at namespace scope because the probes refer to them after FindProbe has returned.
// Owned has no destructor, so an object that is not closed is not released at exit either.
Owned<ICanvas> g_Canvas;
Owned<IBitmap> g_Bitmap;
Owned<IVault> g_Vault;

template <class Made, class CreateFn>
Probe OwnedProbe(const char* name, const char* file, Owned<Made>& owned, CreateFn create,
                 std::function<bool()> held) {
  // Create writes straight into the owned pointer. A second create without a close between them
  // would overwrite it, and the first object would lose its only owner here.
  return Probe{name,
               file,
               [&owned, create] { return create(&owned.object); },
               [&owned] { owned.Release(); },
               [&owned] { return owned.object != nullptr ? 1 : 0; },
               std::move(held),
               [] { return ""; }};
}

// Building the table runs none of the create functions; a helper is asked to load its library only
// when main calls the chosen probe.
Probe FindProbe(const std::string& name) {
  CGlobal& global = TheGlobal();
  // A local pointer, so the functions below capture it by value with [=]. Captured by reference it
  // would dangle once this function returns.
  IGlobal* registry = &global;
  // Static because create runs after this function has returned, when the addresses passed to the
  // Terrain helper must still be valid. It also spares the lambda a capture.
  static const RECT kView{0, 0, 800, 600};
  static const RECT kMiniMap{650, 0, 800, 150};
  const Probe probes[] = {
      HelperProbe("Tickline", global.TimerAxisHelper(),
                  [&] { return global.TimerAxisHelper().Create(); }),
      HelperProbe("Depot", global.ResMgrHelper(),
                  [&] { return global.ResMgrHelper().Create(static_cast<ILogbook*>(nullptr)); }),
      HelperProbe("Tablekeep", g_TablekeepHelper,
                  [] {
                    return g_TablekeepHelper.Create(static_cast<IResMgr*>(nullptr),
                                                    static_cast<ILogbook*>(nullptr));
                  }),
      HelperProbe("Herald", g_HeraldHelper,
                  [] {
                    // The path appears word for word in the log that ModuleStartTest.cpp expects
                    // for Herald.
                    return g_HeraldHelper.Create(static_cast<IResMgr*>(nullptr),
                                                 static_cast<ILogbook*>(nullptr),
                                                 "probe\\Data\\Scp\\Event.res");
                  }),
      HelperProbe("Techne", g_TechneHelper, [=] { return g_TechneHelper.Create(registry); }),
      HelperProbe("Wares", g_WaresHelper, [=] { return g_WaresHelper.Create(registry); }),
      HelperProbe("Beings", g_BeingsHelper, [=] { return g_BeingsHelper.Create(registry); }),
      HelperProbe("Recharge", g_RechargeHelper,
                  [=] {
                    return g_RechargeHelper.Create(static_cast<ILogbook*>(nullptr),
                                                   static_cast<ITablekeepManager*>(nullptr),
                                                   registry);
                  }),
      HelperProbe("Sonance", g_SonanceHelper, [=] { return g_SonanceHelper.Create(registry); }),
      HelperProbe("Duel", g_DuelHelper, [=] { return g_DuelHelper.Create(registry); }),
      HelperProbe("Afflict", g_AfflictHelper, [=] { return g_AfflictHelper.Create(registry); }),
      HelperProbe("Visuals", g_VisualsHelper, [=] { return g_VisualsHelper.Create(registry); }),
      HelperProbe("Potion", g_PotionHelper, [=] { return g_PotionHelper.Create(registry); }),
      HelperProbe("Craft", g_CraftHelper, [=] { return g_CraftHelper.Create(registry); }),
      HelperProbe("Wordguard", g_WordguardHelper, [] { return g_WordguardHelper.Create(); }),
      HelperProbe("Steer", g_SteerHelper, [=] { return g_SteerHelper.Create(registry); }),
      HelperProbe("Realm", g_RealmHelper, [=] { return g_RealmHelper.Create(registry); }),
      HelperProbe("Parley", g_ParleyHelper, [=] { return g_ParleyHelper.Create(registry); }),
      HelperProbe("Kinship", g_KinshipHelper, [=] { return g_KinshipHelper.Create(registry); }),
      HelperProbe("Party", g_PartyHelper, [=] { return g_PartyHelper.Create(registry); }),
      HelperProbe("Contact", g_ContactHelper, [=] { return g_ContactHelper.Create(registry); }),
      HelperProbe("Satchel", g_SatchelHelper, [=] { return g_SatchelHelper.Create(registry); }),
      HelperProbe("Barter", g_BarterHelper, [=] { return g_BarterHelper.Create(registry); }),
      HelperProbe("Guild", g_GuildHelper, [=] { return g_GuildHelper.Create(registry); }),
      HelperProbe("Ledger", g_LedgerHelper, [] { return g_LedgerHelper.Create(); }),
      HelperProbe("Terrain", g_TerrainHelper,
                  [] {
                    // The rectangles, the path and the numbers are repeated in kTerrainCall of
                    // ModuleStartTest.cpp, so a change here needs the same change there.
                    return g_TerrainHelper.Create(
                        static_cast<IVaultFile*>(nullptr), static_cast<IVaultFile*>(nullptr),
                        static_cast<IVaultFile*>(nullptr), "grid", "map", &kView, &kMiniMap,
                        "grid\\mini.bmp", 1, 20, static_cast<IWaresFactory*>(nullptr),
                        static_cast<ILogbook*>(nullptr));
                  }),
      OwnedProbe(
          "Easel", "Easel.dll", g_Canvas,
          [&](ICanvas** out) { return global.Easel().CreateCanvas(nullptr, out); },
          [&] { return global.Easel().Module() != nullptr; }),
      OwnedProbe(
          "EaselBitmap", "Easel.dll", g_Bitmap,
          [&](IBitmap** out) { return global.Easel().CreateBitmap(out); },
          [&] { return global.Easel().Module() != nullptr; }),
      OwnedProbe(
          "Vault", "Vault.dll", g_Vault,
          [](IVault** out) { return g_VaultHelper.Create("probe", nullptr, out); },
          [] { return g_VaultHelper.Module() != nullptr; }),
  };
  // The match is exact and case-sensitive. Returning a copy is enough, as the functions carry
  // their captures with them.
  for (const Probe& probe : probes)
    if (name == probe.name) return probe;
  // All members are empty here, and main turns the null name into exit code 3.
  return Probe{};
}

// The format must hold exactly one %s. Flushing after each line keeps the earlier results in the
// file if a later operation brings the process down.
void Report(FILE* report, const char* format, const char* text) {
  std::fprintf(report, format, text);
  std::fflush(report);
}

}  // namespace

// Exit codes 2 to 5 each name one setup step that failed, so a test can tell them from a run whose
// operations merely reported 0.
int main(int argc, char** argv) {
  // The program, module, folder and report file make four; the operations may be left out.
  if (argc < 4) return 2;
  Probe probe = FindProbe(argv[1]);
  if (probe.name == nullptr) return 3;
  // Has to precede the operations, because create is what makes a helper look for its library.
  if (!SetDllDirectoryA(argv[2])) return 4;
  FILE* report = std::fopen(argv[3], "w");
  if (report == nullptr) return 5;
  for (int i = 4; i < argc; ++i) {
    const std::string operation = argv[i];
    if (operation == "create") {
      // The helper runs before the line is written, so a "create" line is proof that the call
      // returned.
      Report(report, "create %s\n", probe.create() ? "1" : "0");
    } else if (operation == "close") {
      probe.close();
    } else if (operation == "state") {
      // loaded asks the process and held asks the helper, and the two can differ: Tickline after
      // close reports loaded=1 held=0.
      std::fprintf(report, "state loaded=%d held=%d interfaces=%d error=%s\n",
                   GetModuleHandleA(probe.file) != nullptr, probe.held() ? 1 : 0,
                   probe.interfaces(), probe.error());
      std::fflush(report);
    }
  }
  std::fclose(report);
  // Recorded after the last operation and before main returns. The tests cut the module log at
  // this line, so anything that loads or releases a module has to stay above it.
  standin::Record("probe end");
  // Returning from main runs the destructors of static objects, and what the helpers release then
  // lands behind the mark.
  return 0;
}
