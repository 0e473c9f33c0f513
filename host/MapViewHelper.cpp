/*
 * Replaces the game's map view and tests the cursor against it. A load first drops the old things
 * and view, then takes the file names from the map's record, opens them through a short-lived
 * vault and has the Terrain module build the view. g_TerrainHelper holds that view and the host
 * keeps a second pointer to it, so both are set and cleared together. A failed load ends in
 * CloseMap, which also drops the world.
 */
#include "host/MapViewHelper.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "diag/TraceHelper.h"
#include "host/HelperInstances.h"
#include "host/RegistryMapLoadHost.h"
#include "sdk/IClientWorld.h"
#include "sdk/ITerrainView.h"
#include "sdk/IVault.h"
#include "sdk/records/MapInfoRecord.h"
#include "world/MapLoadHost.h"
#include "world/receivers/BodyReader.h"

namespace {

constexpr int32_t kViewWidth = 800;
constexpr int32_t kViewHeight = 600;

// The three files of a map (each may be missing).
struct MapFiles {
  IVaultFile* worldMap = nullptr;
  IVaultFile* map = nullptr;
  IVaultFile* ai = nullptr;

  void Release() {
    for (IVaultFile* file : {worldMap, map, ai})
      if (file != nullptr) file->Release();
  }
};

// The value held in 32 bits: the nearer end of the range when it lies beyond it.
int32_t Saturated(int64_t value) {
  if (value < INT32_MIN) return INT32_MIN;
  if (value > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(value);
}

}  // namespace

// Positions come from the server: the edges are computed in 64 bits and saturated.
RECT MapViewRect(int32_t x, int32_t y) {
  RECT view{Saturated(int64_t{x} - kViewWidth / 2), Saturated(int64_t{y} - kViewHeight / 2),
            Saturated(int64_t{x} + kViewWidth / 2), Saturated(int64_t{y} + kViewHeight / 2)};
  // For x = 100 the edges are -300 and 500; the right edge is set anew to 800, or the view would
  // be only 500 wide.
  if (view.left < 0) {
    view.left = 0;
    view.right = kViewWidth;
  }
  if (view.top < 0) {
    view.top = 0;
    view.bottom = kViewHeight;
  }
  return view;
}

RECT MiniMapRect() { return RECT{650, 0, 800, 150}; }

CMapViewHelper::~CMapViewHelper() { CloseMap(); }

ITerrainView* CMapViewHelper::MapView() const { return g_TerrainHelper.Interface(); }

int32_t CMapViewHelper::LoadMap(int32_t mapId, int32_t x, int32_t y) {
  if (IClientWorld* world = m_Host.World()) world->ClearThings();
  DropMapView();
  if (LoadMapFiles(mapId, x, y) == 0) {
    m_Host.ShowError("LoadMap() failed", "ERROR!");
    CloseMap();
    return 0;
  }
  return 1;
}

int32_t CMapViewHelper::LoadMapFiles(int32_t mapId, int32_t x, int32_t y) {
  const MapInfoRecord* record = m_Host.FindMapInfo(mapId);
  // An unknown id ends here before a file is opened, but LoadMap has already dropped the old view.
  if (record == nullptr) return 0;
  char mapFolder[MAX_PATH];
  char gridFolder[MAX_PATH];
  char miniMapPath[MAX_PATH];
  std::snprintf(mapFolder, sizeof mapFolder, "%s/Data/map", m_Host.WorkDir());
  std::snprintf(gridFolder, sizeof gridFolder, "%s/Data/res/grd", m_Host.WorkDir());
  std::snprintf(miniMapPath, sizeof miniMapPath, "%s/Data/res/grd/%s", m_Host.WorkDir(),
                record->miniMapFile);
  ILogbook* trace = m_Host.Trace()->GetService();
  IVault* vault = nullptr;
  if (!g_VaultHelper.Create(mapFolder, trace, &vault) || vault == nullptr) return 0;

  MapFiles files;
  files.worldMap = vault->OpenFile(record->worldMapFile);
  files.map = vault->OpenFile(record->mapFile);
  files.ai = vault->OpenFile(record->aiFile);
  const RECT view = MapViewRect(x, y);
  const RECT miniMap = MiniMapRect();
  // The order is map, ai, world map, as Terrain's Invoke takes them; the three share one type, so
  // a swap would compile. The result is judged below by Interface().
  g_TerrainHelper.Create(files.map, files.ai, files.worldMap, gridFolder, record->mapName, &view,
                         &miniMap, miniMapPath, record->useDynamic, record->miniMapRate,
                         m_Host.ItemFactory(), trace);
  // The view has read what it needs: the files and the file system end on either path.
  files.Release();
  vault->Release();
  ITerrainView* mapView = g_TerrainHelper.Interface();
  if (mapView == nullptr) {
    LogMessageColored(m_Host.Trace(), kWorldTraceColour, "Load Map (MAP ID = %d[%s])FAILED!",
                      mapId, record->mapName);
    return 0;
  }
  m_Host.SetMapView(mapView);
  // Set only on success, so a failed load keeps the former id.
  m_CurrentMapId = mapId;
  return 1;
}

// Also runs from the destructor, so the world may already be gone. The things are cleared while
// the world still exists.
void CMapViewHelper::CloseMap() {
  if (IClientWorld* world = m_Host.World()) {
    world->ClearThings();
    m_Host.DropWorld();
  }
  m_Host.ReleaseInputModule();
  m_Host.ClearScene();
  DropMapView();
  m_Host.ReleaseItemFactory();
}

// Close releases the view, so the host's pointer has to be cleared with it.
void CMapViewHelper::DropMapView() {
  g_TerrainHelper.Close();
  m_Host.SetMapView(nullptr);
}

int32_t CMapViewHelper::IsCursorOnMap(TerrainPoint* result) {
  return IsCursorOnView(m_Host.MainWindow(), MapView(), result);
}

int32_t IsCursorOnView(HWND window, ITerrainView* view, TerrainPoint* result) {
  // GetActiveWindow sees only the calling thread's windows, so a call from another thread gives 0.
  if (view == nullptr || window == nullptr || GetActiveWindow() != window) return 0;
  POINT cursor{};
  if (!GetCursorPos(&cursor) || !ScreenToClient(window, &cursor)) return 0;
  RECT client{};
  if (!GetClientRect(window, &client) || !PtInRect(&client, cursor)) return 0;
  const RECT* viewRect = view->GetViewRect();
  if (viewRect == nullptr) return 0;
  // The cursor is in client coordinates and the view in map coordinates, so only the size is used:
  // {600, 700, 1400, 1300} becomes {0, 0, 800, 600}. PtInRect leaves out the right and bottom
  // edges, so x = 800 is outside.
  const RECT size{0, 0, viewRect->right - viewRect->left, viewRect->bottom - viewRect->top};
  if (!PtInRect(&size, cursor)) return 0;
  view->ScreenToMap(cursor, result);
  return view->TestPosition(result) != 0 ? 1 : 0;
}

// Built at the first call; its destructor runs CloseMap at exit.
CMapViewHelper& TheMapViewHelper() {
  static CMapViewHelper helper(RegistryMapLoadHost());
  return helper;
}
