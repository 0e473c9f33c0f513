/*
 * Adapts the map-loading interface to the registry. Calls look their target up in TheGlobal() when
 * made, so the object holds no state and follows later changes of world, scene or view. Two of the
 * release calls close a module helper instead of clearing a registry entry.
 */
#include "host/RegistryMapLoadHost.h"

#include "host/Global.h"
#include "tables/CConfigCollection.h"
#include "world/MapLoadHost.h"

namespace {

class CRegistryMapLoadHost final : public IMapLoadHost {
 public:
  const MapInfoRecord* FindMapInfo(int32_t mapId) override {
    CConfigCollection* tables = TheGlobal().Config();
    // Null while the registry has no tables, so callers must test the record before use.
    return tables != nullptr ? tables->FindMapInfo(mapId) : nullptr;
  }
  const char* WorkDir() override { return TheGlobal().WorkDir(); }
  ITraceHelper* Trace() override { return TheGlobal().Trace(); }
  IWaresFactory* ItemFactory() override { return TheGlobal().ItemFactory(); }
  IClientWorld* World() override { return TheGlobal().ClientWorld(); }
  void DropWorld() override { TheGlobal().SetClientWorld(nullptr); }
  void SetMapView(ITerrainView* view) override { TheGlobal().SetMapView(view); }
  void ReleaseInputModule() override { g_SteerHelper.Close(); }
  void ClearScene() override { TheGlobal().SetScene(nullptr); }
  void ReleaseItemFactory() override { g_WaresHelper.Close(); }
  HWND MainWindow() override { return TheGlobal().MainWindow(); }
  void ShowError(const char* text, const char* caption) override {
    // With no owner window the box does not disable the main window while it is open.
    MessageBoxA(nullptr, text, caption, MB_OK);
  }
};

}  // namespace

IMapLoadHost& RegistryMapLoadHost() {
  static CRegistryMapLoadHost host;
  return host;
}
