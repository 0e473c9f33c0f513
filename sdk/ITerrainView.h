// The map view of the Terrain module: draws one map around a position. Made by dllLoadTerrain
// for each map load; ended with its Release by the map-view helper.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

class ICanvas;
class IBitmap;
class ITTFont;
class IVaultFile;
class IWaresFactory;
class ILogbook;

// The caller's result buffer of ScreenToMap, handed back unchanged to TestPosition.
struct TerrainPoint {
  int32_t mapX;
  int32_t mapY;
  int32_t tileX;
  int32_t tileY;
};
static_assert(sizeof(TerrainPoint) == 16 && offsetof(TerrainPoint, tileY) == 12, "layout");

class ITerrainView {
 public:
  // The view rectangle (left, top, right, bottom) in map coordinates; owned by the view.
  virtual const RECT* GetViewRect() = 0;
  // Called by the frame tick: moves the view so that map position (x, y) is in its centre.
  virtual void CenterOn(int32_t x, int32_t y) = 0;
  // Draws the visible part of the map onto canvas; names with font.
  virtual void Draw(ICanvas* canvas, ITTFont* font) = 0;
  // Converts a client point of the game picture into map terms, written to result.
  virtual void ScreenToMap(POINT point, TerrainPoint* result) = 0;
  // Nonzero when result (from ScreenToMap) lies on the map.
  virtual int32_t TestPosition(const TerrainPoint* result) = 0;
  // Shows layer shown (0: none) and hides layer hidden (0: none); bitmap (caller's) draws the
  // shown layer where that layer takes one, else null.
  virtual void SetLayer(int32_t shown, int32_t hidden, IBitmap* bitmap) = 0;
  // State of layer; 2 means shown.
  virtual int32_t GetLayerState(int32_t layer) = 0;
  // Called once by the map-view helper; the object is gone afterwards.
  virtual void Release() = 0;
  // Called by the window procedure on the F9 key with 1.
  virtual void OnF9Key(int32_t value) = 0;

 protected:
  ~ITerrainView() = default;
};

constexpr int32_t kLayerShown = 2;

// Export of Terrain.dll: dllLoadTerrain(4, map file, AI file, world-map file, grid folder, map
// name, view rectangle, mini-map rectangle, mini-map path, dynamic flag, mini-map rate, item
// factory, trace service) -> the new map view (owned by the caller) or null. The file objects
// may be null and stay the caller's; texts and rectangles are read during the call.
using dllLoadTerrainFn = ITerrainView* (*)(int32_t version, IVaultFile* mapFile, IVaultFile* aiFile,
                                           IVaultFile* worldMapFile, const char* gridFolder,
                                           const char* mapName, const RECT* viewRect,
                                           const RECT* miniMapRect, const char* miniMapPath,
                                           int32_t dynamicFlag, int32_t miniMapRate,
                                           IWaresFactory* itemFactory, ILogbook* trace);
