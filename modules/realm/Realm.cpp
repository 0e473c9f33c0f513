// Realm.dll: the game module. Files its scene, game state and player objects in the registry
// through the program's placement channel, and takes them out again when the module is
// unloaded, so the registry never hands out objects that are gone.
#include <windows.h>

#include <type_traits>

#include "modules/common/StandIn.h"
#include "modules/realm/GameState.h"
#include "modules/realm/Player.h"
#include "modules/realm/Scene.h"
#include "sdk/FeatureModules.h"
#include "sdk/IRegistryPlacement.h"

namespace {

CScene g_Scene;
CGameState g_GameState;
CPlayer g_Player;

IRegistryPlacement* Placement() {
  auto get = reinterpret_cast<GetRegistryPlacementFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA(nullptr), kGetRegistryPlacementExport)));
  return get != nullptr ? get() : nullptr;
}

// Takes this module's objects out of the registry (leaves other modules' objects alone).
void Withdraw() {
  IRegistryPlacement* placement = Placement();
  if (placement == nullptr) return;
  if (placement->GetScene() == &g_Scene) placement->SetScene(nullptr);
  if (placement->GetGameState() == &g_GameState) placement->SetGameState(nullptr);
  if (placement->GetPlayer() == &g_Player) placement->SetPlayer(nullptr);
}

}  // namespace

extern "C" __declspec(dllexport) int32_t CreateRealmModule(int32_t version, IGlobal* registry) {
  IRegistryPlacement* placement = Placement();
  standin::Record("create Realm %d user=%d placed=%d", version, standin::RegistryMark(registry),
                  placement != nullptr);
  if (placement != nullptr) {
    placement->SetScene(&g_Scene);
    placement->SetGameState(&g_GameState);
    placement->SetPlayer(&g_Player);
  }
  return 1;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnding) {
  if (reason == DLL_PROCESS_ATTACH) standin::Record("load Realm");
  // Unloaded by FreeLibrary (not by the process ending): the program still runs.
  if (reason == DLL_PROCESS_DETACH && processEnding == nullptr) {
    Withdraw();
    standin::Record("unload Realm");
  }
  return TRUE;
}

static_assert(std::is_same<decltype(&CreateRealmModule), CreateRealmModuleFn>::value,
              "the export keeps its signature");
