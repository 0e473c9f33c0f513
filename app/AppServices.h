// What the game application's frame tick, input routing and numbered commands reach outside it:
// the registry's scene, input module, map view, main window, timer axis, player, chat client,
// fonts and main canvas, the toolkit's canvas, the map-view helper's cursor test, the
// chat-window manager, the display mode and the timer tuner. The program's answers come
// from ProgramAppServices(); a game application is given its services when it is made.
#pragma once

#include <windows.h>

#include <cstdint>

class CDisplayMode;
class CTimerAxisTunner;
class ChatMgr;
class ICanvas;
class IInputDriver;
class IParley;
class IPlayer;
class IScene;
class ITTFont;
class ITimerAxis;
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
  // The registry's timer axis, or null.
  virtual ITimerAxis* TimerAxis() = 0;
  // The registry's player, or null.
  virtual IPlayer* Player() = 0;
  // The registry's chat client, or null.
  virtual IParley* Parley() = 0;
  // The registry's fonts for the picture and for the info line; each may be null.
  virtual ITTFont* NormalFont() = 0;
  virtual ITTFont* SecondFont() = 0;
  // Called after each presented frame with that frame's canvas: the registry's main canvas.
  virtual void SetMainCanvas(ICanvas* canvas) = 0;
  // Called after each presented frame with the canvas the next frame is drawn on: the toolkit's.
  virtual void SetDesktopCanvas(ICanvas* canvas) = 0;

 protected:
  ~IAppServices() = default;
};

// The program's services (TheGlobal(), TheMapViewHelper(), ChatMgr::Instance(),
// CDisplayMode::Instance(), TheTimerAxisTunner(), XDesktop::GetInstance()). Lives for the process.
IAppServices& ProgramAppServices();
