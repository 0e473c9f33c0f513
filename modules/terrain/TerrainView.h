// The Terrain stand-in's map view: draws the ground and overlay layers of one map from the
// grid folder's tile images (Easel bitmaps; the kind's colour where an image is missing), in
// the corner the mini-map with the view's place on it (or, after F9, the world map) and the
// map's name, and answers positions.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "modules/terrain/MapFile.h"
#include "sdk/ITerrainView.h"

class ICanvas;
class IBitmap;

// Makes Easel bitmaps and canvases, loading Easel.dll on first use; every operation answers
// null when it is missing.
class CEaselAccess {
 public:
  CEaselAccess() = default;
  ~CEaselAccess();
  CEaselAccess(const CEaselAccess&) = delete;
  CEaselAccess& operator=(const CEaselAccess&) = delete;

  // A bitmap decoded from the image file at path, or null.
  IBitmap* LoadBitmap(const std::string& path);
  // A bitmap decoded from an image file's bytes, or null.
  IBitmap* DecodeBitmap(const std::vector<uint8_t>& image);
  // An empty width x height bitmap and a canvas drawing into it, or nulls.
  bool MakeSurface(int32_t width, int32_t height, IBitmap** bitmap, ICanvas** canvas);

 private:
  HMODULE Module();

  HMODULE m_Module = nullptr;
  bool m_Tried = false;
};

// What the factory passes on to the view.
struct TerrainSetup {
  MapLayers map;  // no tiles (width 0) when the map file was missing: an empty view
  std::vector<uint8_t> blocked;  // empty: no AI file, everything open
  std::vector<uint8_t> worldMapImage;  // empty without a world-map file
  std::string mapName;
  std::string gridFolder;
  std::string miniMapPath;
  RECT view;
  RECT miniMap;
  int32_t miniMapRate;
};

class CTerrainView final : public ITerrainView {
 public:
  static constexpr int32_t kLayerCount = 8;
  static constexpr int32_t kLayerHidden = 1;
  static constexpr int32_t kLayerOverlay = 1;  // shown at start
  static constexpr int32_t kLayerMiniMap = 3;   // shown at start
  static constexpr int32_t kLayerWorldMap = 4;  // F9: mini-map, then world map, then neither

  explicit CTerrainView(TerrainSetup setup);

  const RECT* GetViewRect() override { return &m_View; }
  void CenterOn(int32_t x, int32_t y) override;
  void Draw(ICanvas* canvas, ITTFont* font) override;
  void ScreenToMap(POINT point, TerrainPoint* result) override;
  int32_t TestPosition(const TerrainPoint* result) override;
  void SetLayer(int32_t shown, int32_t hidden, IBitmap* bitmap) override;
  int32_t GetLayerState(int32_t layer) override;
  void Release() override;
  void OnF9Key(int32_t value) override;

 private:
  ~CTerrainView();
  static bool InRange(int32_t layer) { return layer > 0 && layer < kLayerCount; }
  bool Shown(int32_t layer) const { return m_Layers[layer] == kLayerShown; }
  void LoadTiles();
  void BuildMiniMap();
  void DrawLayer(ICanvas* canvas, const std::vector<uint8_t>& layer, bool keyed);
  void DrawTile(ICanvas* canvas, uint8_t kind, int32_t x, int32_t y, bool keyed);
  void DrawMiniMap(ICanvas* canvas);
  void DrawWorldMap(ICanvas* canvas);
  void DrawMapName(ICanvas* canvas);
  int32_t MapWidth() const { return static_cast<int32_t>(m_Setup.map.width * m_Setup.map.tileWidth); }
  int32_t MapHeight() const {
    return static_cast<int32_t>(m_Setup.map.height * m_Setup.map.tileHeight);
  }

  TerrainSetup m_Setup;
  RECT m_View;
  int32_t m_Layers[kLayerCount];
  CEaselAccess m_Easel;
  std::vector<IBitmap*> m_Tiles;  // one per kind, null where the image is missing
  IBitmap* m_MiniMap = nullptr;
  IBitmap* m_MiniMapPart = nullptr;  // the part shown, copied out each frame
  IBitmap* m_WorldMap = nullptr;
};
