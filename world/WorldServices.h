// What the world reaches beyond itself: for its receivers the thing registry and factory, the
// trace, map loading, the main window's warning box and the game application's notices; for the
// world object the input module, the event server and the map view. The program's
// implementation goes through the registry (host/RegistryWorldServices.cpp); tests and
// benchmarks provide their own. Portable.
#pragma once

#include <cstdint>

class IHerald;
class IInputDriver;
class ITerrainView;
class IThingFactory;
class IThingRegistry;
class ITraceHelper;

class IWorldServices {
 public:
  // The world's thing registry, or null when the registry has no world.
  virtual IThingRegistry* ThingRegistry() = 0;
  // The Beings module's thing factory, or null while it is absent.
  virtual IThingFactory* ThingFactory() = 0;
  // The trace wrapper the receivers write through (never null).
  virtual ITraceHelper* Trace() = 0;
  // Map loading: 1 when map mapId was loaded around (x, y), 0 on failure.
  virtual int32_t LoadMap(int32_t mapId, int32_t x, int32_t y) = 0;
  // A warning box owned by the main window with text and caption (both the caller's).
  virtual void ShowWarning(const char* text, const char* caption) = 0;
  // The game application's command 1115: shows text (read during the call) as the play-time
  // notice in colour (24-bit 0xRRGGBB).
  virtual void ShowPlayTimeNotice(const char* text, uint32_t colour) = 0;
  // Milliseconds, wrapping like GetTickCount.
  virtual uint32_t TickCount() = 0;
  // The registry's input module, or null while it is absent.
  virtual IInputDriver* InputDriver() = 0;
  // The registry's event server, or null while it is absent.
  virtual IHerald* EventServer() = 0;
  // The registry's map view, or null while no map is shown.
  virtual ITerrainView* MapView() = 0;
  // The id of the map last loaded successfully, 0 before the first.
  virtual int32_t CurrentMapId() = 0;

 protected:
  ~IWorldServices() = default;
};
