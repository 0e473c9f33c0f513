// Map loading: drops the things and the old map view, finds the map's record, opens its files
// through the packed file system and makes the new map view (Terrain.dll, through
// g_TerrainHelper). One object with static storage duration (TheMapViewHelper()); its CloseMap
// also tears the world down at shutdown.
#pragma once

#include <windows.h>

#include <cstdint>

class IMapLoadHost;
class ITerrainView;
struct TerrainPoint;

// The 800 x 600 view rectangle centred on (x, y), moved to the map's edge where its left or
// top edge would be negative.
RECT MapViewRect(int32_t x, int32_t y);
// The mini-map's place in the game picture.
RECT MiniMapRect();
// 1 when window is the active window, the cursor lies in its client area and inside a
// rectangle of view's size at the client origin, and view calls that place on the map
// (result filled by its ScreenToMap). view is asked nothing otherwise.
int32_t IsCursorOnView(HWND window, ITerrainView* view, TerrainPoint* result);

class CMapViewHelper {
 public:
  // The program's helper works on the registry; tests pass a host of their own.
  explicit CMapViewHelper(IMapLoadHost& host) : m_Host(host) {}
  ~CMapViewHelper();
  CMapViewHelper(const CMapViewHelper&) = delete;
  CMapViewHelper& operator=(const CMapViewHelper&) = delete;

  // Called by the change-map receiver: 1 when map mapId is shown around (x, y); 0 after the
  // "LoadMap() failed" box, with the world and the map torn down.
  int32_t LoadMap(int32_t mapId, int32_t x, int32_t y);
  // Called by LoadMap on failure and at shutdown: releases the things, drops the registry's
  // world, input module, scene entry, map view and item factory. The map id stays.
  void CloseMap();
  // Called by the game's mouse handling: 1 when the cursor is over the map view in the active
  // main window and the view calls that place on the map (result filled by ScreenToMap).
  int32_t IsCursorOnMap(TerrainPoint* result);

  // The id of the map last loaded successfully, 0 before the first.
  int32_t CurrentMapId() const { return m_CurrentMapId; }
  ITerrainView* MapView() const;

 private:
  int32_t LoadMapFiles(int32_t mapId, int32_t x, int32_t y);
  void DropMapView();

  IMapLoadHost& m_Host;
  int32_t m_CurrentMapId = 0;
};

// The program's map-view helper.
CMapViewHelper& TheMapViewHelper();
