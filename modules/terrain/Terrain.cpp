// Terrain.dll stand-in: the map view. dllLoadTerrain reads our map file (modules/terrain/
// MapFile.h), the AI file's blocked cells and the world-map image, and hands out a view that
// draws them (modules/terrain/TerrainView.h); without a map file the view is empty, and a
// damaged one gets no view.
#include <windows.h>

#include <cstdio>
#include <type_traits>

#include "modules/common/StandIn.h"
#include "modules/terrain/MapFile.h"
#include "modules/terrain/TerrainView.h"
#include "sdk/ILogbook.h"
#include "sdk/ITerrainView.h"
#include "sdk/IVault.h"

namespace {

constexpr int32_t kFactoryVersion = 4;
constexpr uint32_t kEmptyMapTile = 32;

const uint8_t* Bytes(IVaultFile* file) { return static_cast<const uint8_t*>(file->GetData()); }

void Trace(ILogbook* trace, const char* text, const char* mapName) {
  char line[256];
  std::snprintf(line, sizeof line, "Terrain: %s (%s)", text, standin::Shown(mapName));
  if (trace != nullptr) trace->Write(line, kTraceColourDefault, 9, 0, 1, 0);
  OutputDebugStringA(line);
}

}  // namespace

extern "C" __declspec(dllexport) ITerrainView* dllLoadTerrain(
    int32_t version, IVaultFile* mapFile, IVaultFile* aiFile, IVaultFile* worldMapFile,
    const char* gridFolder, const char* mapName, const RECT* viewRect, const RECT* miniMapRect,
    const char* miniMapPath, int32_t dynamicFlag, int32_t miniMapRate, IWaresFactory*,
    ILogbook* trace) {
  if (viewRect == nullptr) return nullptr;
  standin::Record(
      "create Terrain %d %s %s (%ld,%ld,%ld,%ld) (%ld,%ld,%ld,%ld) %s %d %d files=%d%d%d", version,
      standin::Shown(gridFolder), standin::Shown(mapName), viewRect->left, viewRect->top,
      viewRect->right, viewRect->bottom, miniMapRect != nullptr ? miniMapRect->left : 0L,
      miniMapRect != nullptr ? miniMapRect->top : 0L,
      miniMapRect != nullptr ? miniMapRect->right : 0L,
      miniMapRect != nullptr ? miniMapRect->bottom : 0L, standin::Shown(miniMapPath), dynamicFlag,
      miniMapRate, mapFile != nullptr, aiFile != nullptr, worldMapFile != nullptr);
  if (version != kFactoryVersion) return nullptr;
  TerrainSetup setup;
  const char* error = nullptr;
  if (mapFile == nullptr) {
    // A map whose file is missing: a view that shows nothing and where nothing is on the map.
    setup.map.tileWidth = setup.map.tileHeight = kEmptyMapTile;
  } else if (!ParseMapFile(Bytes(mapFile), mapFile->GetSize(), &setup.map, &error)) {
    Trace(trace, error, mapName);
    return nullptr;
  }
  if (aiFile != nullptr && setup.map.width != 0 &&
      !ParseAiFile(Bytes(aiFile), aiFile->GetSize(), setup.map.width, setup.map.height,
                   &setup.blocked))
    Trace(trace, "AI file ignored: not one for this map", mapName);
  if (worldMapFile != nullptr)
    setup.worldMapImage.assign(Bytes(worldMapFile), Bytes(worldMapFile) + worldMapFile->GetSize());
  setup.mapName = standin::Shown(mapName);
  setup.gridFolder = standin::Shown(gridFolder);
  setup.miniMapPath = standin::Shown(miniMapPath);
  setup.view = *viewRect;
  setup.miniMap = miniMapRect != nullptr ? *miniMapRect : RECT{0, 0, 0, 0};
  setup.miniMapRate = miniMapRate;
  return new CTerrainView(std::move(setup));
}

static_assert(std::is_same<decltype(&dllLoadTerrain), dllLoadTerrainFn>::value,
              "the export keeps its signature");
