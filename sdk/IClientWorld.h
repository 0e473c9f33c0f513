// The client world as the feature modules see it: the things the server reported and the map
// last loaded. The program exports GetClientWorld, so a module reaches it with
//
//   auto get = reinterpret_cast<GetClientWorldFn>(
//       GetProcAddress(GetModuleHandleA(nullptr), kGetClientWorldExport));
//
// The first four operations keep their slots; later ones were added at the end.
#pragma once

#include <cstdint>

class IThingRegistry;
class ITerrainView;

class IClientWorld {
 public:
  // Releases every thing in the registry.
  virtual void ClearThings() = 0;
  // Takes three values and does nothing.
  virtual void Reserved(int32_t first, int32_t second, int32_t third) = 0;
  // The world's thing registry (owned by the world; never null).
  virtual IThingRegistry* GetThingRegistry() = 0;
  // Id of the map last loaded successfully; 0 before the first.
  virtual int32_t GetCurrentMapId() = 0;
  // The map view of the current map (owned by map loading) or null while no map is loaded.
  virtual ITerrainView* GetMapView() = 0;

 protected:
  ~IClientWorld() = default;
};

// Export of the program: the client world, or null while the registry has none.
using GetClientWorldFn = IClientWorld* (*)();
constexpr const char kGetClientWorldExport[] = "GetClientWorld";
