// How feature modules file their objects in the registry. The registry interface (IGlobal) only
// hands services out; a module that provides the scene, game state or player object (the game
// module), or a map view or main canvas, reaches these setters through a plain export of the
// program itself:
//
//   auto get = reinterpret_cast<GetRegistryPlacementFn>(
//       GetProcAddress(GetModuleHandleA(nullptr), kGetRegistryPlacementExport));
//
// The registry never owns what is placed; a module clears its entries (null) before its objects
// end, so the registry never hands out an object that is gone.
#pragma once

class ICanvas;
class IGameState;
class IPlayer;
class IScene;
class ITerrainView;

class IRegistryPlacement {
 public:
  // Called by the module that owns the object (the game module for the next three), with the
  // object to file or null to clear the entry; the registry keeps the pointer, not the object.
  virtual void SetScene(IScene* scene) = 0;
  virtual void SetGameState(IGameState* state) = 0;
  virtual void SetPlayer(IPlayer* player) = 0;
  // Likewise for a map view and the main canvas.
  virtual void SetMapView(ITerrainView* view) = 0;
  virtual void SetMainCanvas(ICanvas* canvas) = 0;
  // Called by any module: the object filed now (owned by the module that filed it), or null.
  virtual IScene* GetScene() = 0;
  virtual IGameState* GetGameState() = 0;
  virtual IPlayer* GetPlayer() = 0;

 protected:
  ~IRegistryPlacement() = default;
};

// Export of the program: the registry's placement channel (never null).
using GetRegistryPlacementFn = IRegistryPlacement* (*)();
constexpr const char kGetRegistryPlacementExport[] = "GetRegistryPlacement";
