// What map loading needs from the rest of the program: the map records, the registry's entries
// it fills and clears, and the modules it ends when the map closes. The program's host is the
// registry (host/RegistryMapLoadHost.h); tests give their own.
#pragma once

#include <windows.h>

#include <cstdint>

class IClientWorld;
class ITerrainView;
class ITraceHelper;
class IWaresFactory;
struct MapInfoRecord;

class IMapLoadHost {
 public:
  // The map's record, or null when there are no data tables or no such map.
  virtual const MapInfoRecord* FindMapInfo(int32_t mapId) = 0;
  // The working directory the map paths are built from.
  virtual const char* WorkDir() = 0;
  virtual ITraceHelper* Trace() = 0;
  virtual IWaresFactory* ItemFactory() = 0;
  // The registry's world, or null once DropWorld ran.
  virtual IClientWorld* World() = 0;
  // Clears the registry's world pointer.
  virtual void DropWorld() = 0;
  // The registry's map-view entry.
  virtual void SetMapView(ITerrainView* view) = 0;
  // Releases the input module and unloads its library.
  virtual void ReleaseInputModule() = 0;
  // Clears the registry's scene entry without releasing the scene.
  virtual void ClearScene() = 0;
  // Releases the item factory through its helper.
  virtual void ReleaseItemFactory() = 0;
  virtual HWND MainWindow() = 0;
  // A box with no owner window, text and caption, an OK button.
  virtual void ShowError(const char* text, const char* caption) = 0;

 protected:
  ~IMapLoadHost() = default;
};
