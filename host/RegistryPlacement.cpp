// The placement channel of the registry, exported by the program so that feature modules can
// file their objects (sdk/IRegistryPlacement.h).
#include <type_traits>

#include "host/Global.h"
#include "sdk/IRegistryPlacement.h"

namespace {

// Holds no pointers of its own: what one module files here is what the program's other users of
// the registry see, and a getter reads the registry's present entry.
class CRegistryPlacement final : public IRegistryPlacement {
 public:
  void SetScene(IScene* scene) override { TheGlobal().SetScene(scene); }
  void SetGameState(IGameState* state) override { TheGlobal().SetGameState(state); }
  void SetPlayer(IPlayer* player) override { TheGlobal().SetPlayer(player); }
  void SetMapView(ITerrainView* view) override { TheGlobal().SetMapView(view); }
  void SetMainCanvas(ICanvas* canvas) override { TheGlobal().SetMainCanvas(canvas); }
  IScene* GetScene() override { return TheGlobal().Scene(); }
  IGameState* GetGameState() override { return TheGlobal().GameState(); }
  IPlayer* GetPlayer() override { return TheGlobal().Player(); }
};

CRegistryPlacement g_Placement;

}  // namespace

// C linkage keeps the exported name unmangled so that it can be found by name. The object is
// static: callers must not delete it.
extern "C" __declspec(dllexport) IRegistryPlacement* GetRegistryPlacement() {
  return &g_Placement;
}

// A lookup by name checks no types, so a changed signature must already fail here, at compile
// time.
static_assert(std::is_same<decltype(&GetRegistryPlacement), GetRegistryPlacementFn>::value,
              "the export has the type modules call it by");
