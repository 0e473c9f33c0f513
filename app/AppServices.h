// What the game application's input routing and numbered commands reach outside it: the
// registry's scene, input module, map view and main window, the map-view helper's cursor test,
// the chat-window manager, the display mode and the timer tuner. The program's answers come
// from ProgramAppServices(); a game application is given its services when it is made.
#pragma once

#include <windows.h>

#include <cstdint>

class CDisplayMode;
class CTimerAxisTunner;
class ChatMgr;
class IInputDriver;
class IScene;
class ITerrainView;
struct TerrainPoint;

class IAppServices {
 public:
  // The registry's scene object, or null.
  virtual IScene* Scene() = 0;
  // The registry's input module, or null.
  virtual IInputDriver* InputDriver() = 0;
  // The current map view, or null.
  virtual ITerrainView* MapView() = 0;
  // The game's main window.
  virtual HWND MainWindow() = 0;
  // 1 when a map point lies under the cursor (result filled by the map view), else 0.
  virtual int32_t IsCursorOnMap(TerrainPoint* result) = 0;
  virtual ChatMgr& ChatManager() = 0;
  virtual CDisplayMode& DisplayMode() = 0;
  virtual CTimerAxisTunner& Tuner() = 0;

 protected:
  ~IAppServices() = default;
};

// The program's services (TheGlobal(), TheMapViewHelper(), ChatMgr::Instance(),
// CDisplayMode::Instance(), TheTimerAxisTunner()). Lives for the process.
IAppServices& ProgramAppServices();
