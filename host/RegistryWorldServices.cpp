/*
 * Serves the world code from the registry and the map-view helper without keeping state. Objects
 * are fetched anew on each call, so a replaced world or view is picked up at once. Loading a map
 * and asking for the current map id both go to the same helper, which keeps the two consistent.
 */
#include "host/RegistryWorldServices.h"

#include <windows.h>

#include "host/Global.h"
#include "host/MapViewHelper.h"
#include "sdk/IGameApp.h"
#include "world/WorldServices.h"

namespace {

class CRegistryWorldServices final : public IWorldServices {
 public:
  IThingRegistry* ThingRegistry() override {
    CClientWorld* world = TheGlobal().ClientWorld();
    // Between worlds there is no registry of things: the result is null and must be tested.
    return world != nullptr ? world->GetThingRegistry() : nullptr;
  }
  IThingFactory* ThingFactory() override { return TheGlobal().ThingFactory(); }
  ITraceHelper* Trace() override { return TheGlobal().Trace(); }
  int32_t LoadMap(int32_t mapId, int32_t x, int32_t y) override {
    return TheMapViewHelper().LoadMap(mapId, x, y);
  }
  void ShowWarning(const char* text, const char* caption) override {
    MessageBoxA(TheGlobal().MainWindow(), text, caption, MB_ICONWARNING);
  }
  // The text travels as an integer holding its address, so it must stay valid during OnCommand.
  // Without a game application the notice is dropped.
  void ShowPlayTimeNotice(const char* text, uint32_t colour) override {
    // Through the interface: the world library does not link the game application.
    if (IGameApp* app = TheGlobal().GameAppInterface())
      app->OnCommand(kCommandPlayTimeNotice, reinterpret_cast<uintptr_t>(text), colour);
  }
  // Milliseconds that wrap to 0 after about 49.7 days: compare times by unsigned difference.
  uint32_t TickCount() override { return GetTickCount(); }
  IInputDriver* InputDriver() override { return TheGlobal().GetInputDriver(); }
  IHerald* EventServer() override { return TheGlobal().EventServer(); }
  ITerrainView* MapView() override { return TheGlobal().MapView(); }
  int32_t CurrentMapId() override { return TheMapViewHelper().CurrentMapId(); }
};

}  // namespace

IWorldServices& RegistryWorldServices() {
  static CRegistryWorldServices services;
  return services;
}
