// Terrain.dll stand-in: the map view. Keeps its view rectangle and layer states and answers
// positions within the view; drawing the map comes with the map-view implementation.
#include <windows.h>

#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/ITerrainView.h"

namespace {

constexpr int32_t kLayerCount = 8;
constexpr int32_t kLayerHidden = 1;

class CTerrainView final : public ITerrainView {
 public:
  explicit CTerrainView(const RECT& view) : m_View(view) {
    for (int32_t& state : m_Layers) state = kLayerHidden;
  }

  const RECT* GetViewRect() override { return &m_View; }
  void CenterOn(int32_t x, int32_t y) override {
    const LONG width = m_View.right - m_View.left;
    const LONG height = m_View.bottom - m_View.top;
    m_View.left = x - width / 2;
    m_View.top = y - height / 2;
    m_View.right = m_View.left + width;
    m_View.bottom = m_View.top + height;
  }
  void Draw(ICanvas*, ITTFont*) override {}
  void ScreenToMap(POINT point, TerrainPoint* result) override {
    if (result == nullptr) return;
    result->mapX = m_View.left + point.x;
    result->mapY = m_View.top + point.y;
    result->tileX = result->mapX / kTileWidth;
    result->tileY = result->mapY / kTileHeight;
  }
  int32_t TestPosition(const TerrainPoint* result) override {
    return result != nullptr && result->mapX >= 0 && result->mapY >= 0;
  }
  void SetLayer(int32_t shown, int32_t hidden, IBitmap*) override {
    if (InRange(hidden)) m_Layers[hidden] = kLayerHidden;
    if (InRange(shown)) m_Layers[shown] = kLayerShown;
  }
  int32_t GetLayerState(int32_t layer) override { return InRange(layer) ? m_Layers[layer] : 0; }
  void Release() override {
    standin::Record("release Terrain");
    delete this;
  }
  void OnF9Key(int32_t) override {}

 private:
  static constexpr int32_t kTileWidth = 64;
  static constexpr int32_t kTileHeight = 32;
  static bool InRange(int32_t layer) { return layer > 0 && layer < kLayerCount; }

  RECT m_View;
  int32_t m_Layers[kLayerCount];
};

}  // namespace

extern "C" __declspec(dllexport) ITerrainView* dllLoadTerrain(
    int32_t version, IVaultFile* mapFile, IVaultFile* aiFile, IVaultFile* worldMapFile,
    const char* gridFolder, const char* mapName, const RECT* viewRect, const RECT* miniMapRect,
    const char* miniMapPath, int32_t dynamicFlag, int32_t miniMapRate, IWaresFactory*, ILogbook*) {
  if (viewRect == nullptr) return nullptr;
  standin::Record(
      "create Terrain %d %s %s (%ld,%ld,%ld,%ld) (%ld,%ld,%ld,%ld) %s %d %d files=%d%d%d", version,
      standin::Shown(gridFolder), standin::Shown(mapName), viewRect->left, viewRect->top,
      viewRect->right, viewRect->bottom, miniMapRect != nullptr ? miniMapRect->left : 0L,
      miniMapRect != nullptr ? miniMapRect->top : 0L,
      miniMapRect != nullptr ? miniMapRect->right : 0L,
      miniMapRect != nullptr ? miniMapRect->bottom : 0L, standin::Shown(miniMapPath), dynamicFlag,
      miniMapRate, mapFile != nullptr, aiFile != nullptr, worldMapFile != nullptr);
  return new CTerrainView(*viewRect);
}

static_assert(std::is_same<decltype(&dllLoadTerrain), dllLoadTerrainFn>::value,
              "the export keeps its signature");
