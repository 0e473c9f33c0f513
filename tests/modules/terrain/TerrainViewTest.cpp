// The map view of Terrain.dll: made from our map files, it keeps and moves its view, answers
// positions by the AI file's blocked cells, keeps its layers and draws the visible tiles.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "modules/terrain/MapFile.h"
#include "sdk/ICanvas.h"
#include "sdk/ITerrainView.h"
#include "sdk/IVault.h"
#include "tests/support/RecordingCanvas.h"

namespace {

class MemoryFile final : public IVaultFile {
 public:
  explicit MemoryFile(std::vector<uint8_t> bytes) : m_Bytes(std::move(bytes)) {}
  uint32_t GetSize() override { return static_cast<uint32_t>(m_Bytes.size()); }
  const void* GetData() override { return m_Bytes.data(); }
  void Release() override {}

 private:
  std::vector<uint8_t> m_Bytes;
};

// The texts drawn on canvas, in order.
std::vector<std::string> TextsOf(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const TextCall& call : canvas.texts) texts.push_back(call.text);
  return texts;
}

dllLoadTerrainFn Factory() {
  HMODULE module = LoadLibraryA(ZO_TERRAIN_DLL);
  return module != nullptr ? reinterpret_cast<dllLoadTerrainFn>(reinterpret_cast<void*>(
                                 GetProcAddress(module, "dllLoadTerrain")))
                           : nullptr;
}

// 50 x 40 tiles of 32 x 32 (1600 x 1280): ground kind 0 (image missing, so drawn in its
// colour) with a column of kind 1 at x = 20; one overlay tile at (20, 10); blocked row 5.
struct Sample {
  Sample() {
    MapLayers map;
    map.width = 50;
    map.height = 40;
    map.tileWidth = 32;
    map.tileHeight = 32;
    map.kinds = {{"absent-grass.bmp", 0x07E0}, {"", 0x001F}};
    map.ground.assign(50 * 40, 0);
    for (uint32_t y = 0; y < 40; ++y) map.ground[y * 50 + 20] = 1;
    map.overlay.assign(50 * 40, kNoTile);
    map.overlay[10 * 50 + 20] = 0;
    std::vector<uint8_t> blocked(50 * 40, 0);
    for (uint32_t x = 0; x < 50; ++x) blocked[5 * 50 + x] = 1;
    mapFile = std::make_unique<MemoryFile>(WriteMapFile(map));
    aiFile = std::make_unique<MemoryFile>(WriteAiFile(50, 40, blocked));
    worldMap = std::make_unique<MemoryFile>(std::vector<uint8_t>{'n', 'o', 't', 'B', 'M', 'P'});
  }
  std::unique_ptr<MemoryFile> mapFile, aiFile, worldMap;
};

ITerrainView* Make(Sample& sample, const RECT& view, IVaultFile* ai) {
  const RECT mini{650, 0, 800, 150};
  return Factory()(4, sample.mapFile.get(), ai, sample.worldMap.get(), "nogrid", "Sample", &view,
                   &mini, "nogrid/none.bmp", 1, 20, nullptr, nullptr);
}

TEST(TerrainView, WithoutAMapFileTheViewIsEmptyAndADamagedOneGetsNoView) {
  auto create = Factory();
  ASSERT_NE(create, nullptr);
  Sample sample;
  const RECT view{0, 0, 800, 600};
  const RECT mini{650, 0, 800, 150};
  ITerrainView* empty = create(4, nullptr, nullptr, nullptr, "g", "m", &view, &mini, "p", 1, 20,
                               nullptr, nullptr);
  ASSERT_NE(empty, nullptr);
  RecordingCanvas canvas;
  empty->Draw(&canvas, nullptr);
  EXPECT_TRUE(canvas.fills.empty());
  EXPECT_TRUE(canvas.texts.empty());
  TerrainPoint point{};
  empty->ScreenToMap(POINT{10, 10}, &point);
  EXPECT_EQ(empty->TestPosition(&point), 0);
  empty->Release();

  MemoryFile damaged({'Z', 'O', 'M', 'P'});
  EXPECT_EQ(create(4, &damaged, nullptr, nullptr, "g", "m", &view, &mini, "p", 1, 20, nullptr,
                   nullptr),
            nullptr);
  EXPECT_EQ(create(3, sample.mapFile.get(), nullptr, nullptr, "g", "m", &view, &mini, "p", 1, 20,
                   nullptr, nullptr),
            nullptr);
  EXPECT_EQ(create(4, sample.mapFile.get(), nullptr, nullptr, "g", "m", nullptr, &mini, "p", 1,
                   20, nullptr, nullptr),
            nullptr);
}

TEST(TerrainView, KeepsItsViewOnTheMapAndAnswersPositions) {
  Sample sample;
  const RECT start{600, 0, 1400, 600};
  ITerrainView* terrain = Make(sample, start, sample.aiFile.get());
  ASSERT_NE(terrain, nullptr);
  EXPECT_TRUE(EqualRect(terrain->GetViewRect(), &start));
  terrain->CenterOn(1000, 1000);
  const RECT centred{600, 680, 1400, 1280};  // the bottom edge stays on the 1280-high map
  EXPECT_TRUE(EqualRect(terrain->GetViewRect(), &centred));
  terrain->CenterOn(100, 100);
  const RECT corner{0, 0, 800, 600};
  EXPECT_TRUE(EqualRect(terrain->GetViewRect(), &corner));
  // Positions at the ends of the 32-bit range (a server's) keep to the map's edges.
  terrain->CenterOn(INT32_MAX, INT32_MAX);
  const RECT farCorner{800, 680, 1600, 1280};
  EXPECT_TRUE(EqualRect(terrain->GetViewRect(), &farCorner));
  terrain->CenterOn(INT32_MIN, INT32_MIN);
  EXPECT_TRUE(EqualRect(terrain->GetViewRect(), &corner));
  {
    // A view that holds the whole map follows the player off it, but only so far that its
    // edges stay inside 32 bits.
    const RECT wide{0, 0, 2000, 1500};
    ITerrainView* whole = Make(sample, wide, nullptr);
    ASSERT_NE(whole, nullptr);
    whole->CenterOn(-200, 1640);
    const RECT followed{-1200, 890, 800, 2390};
    EXPECT_TRUE(EqualRect(whole->GetViewRect(), &followed));
    whole->CenterOn(INT32_MAX, INT32_MIN);
    const RECT farOff{1 << 28, -(1 << 28), (1 << 28) + 2000, -(1 << 28) + 1500};
    EXPECT_TRUE(EqualRect(whole->GetViewRect(), &farOff));
    whole->Release();
  }
  TerrainPoint point{};
  terrain->ScreenToMap(POINT{650, 20}, &point);
  EXPECT_EQ(point.mapX, 650);
  EXPECT_EQ(point.mapY, 20);
  EXPECT_EQ(point.tileX, 20);
  EXPECT_EQ(point.tileY, 0);
  EXPECT_NE(terrain->TestPosition(&point), 0);
  terrain->ScreenToMap(POINT{40, 5 * 32 + 3}, &point);  // the blocked row
  EXPECT_EQ(terrain->TestPosition(&point), 0);
  const TerrainPoint outside{-1, 0, -1, 0};
  EXPECT_EQ(terrain->TestPosition(&outside), 0);
  const TerrainPoint pastEnd{1600, 0, 50, 0};
  EXPECT_EQ(terrain->TestPosition(&pastEnd), 0);
  EXPECT_EQ(terrain->TestPosition(nullptr), 0);
  terrain->Release();

  ITerrainView* open = Make(sample, start, nullptr);  // no AI file: every cell is open
  open->ScreenToMap(POINT{40, 5 * 32 + 3}, &point);
  EXPECT_NE(open->TestPosition(&point), 0);
  open->Release();
}

TEST(TerrainView, KeepsItsLayersAndF9GoesFromMiniMapToWorldMapToNeither) {
  Sample sample;
  ITerrainView* terrain = Make(sample, RECT{0, 0, 800, 600}, nullptr);
  ASSERT_NE(terrain, nullptr);
  EXPECT_NE(terrain->GetLayerState(2), kLayerShown);
  terrain->SetLayer(2, 0, nullptr);
  EXPECT_EQ(terrain->GetLayerState(2), kLayerShown);
  terrain->SetLayer(0, 2, nullptr);
  EXPECT_NE(terrain->GetLayerState(2), kLayerShown);
  struct Corner {
    bool miniMap, worldMap;
  };
  const Corner cycle[] = {{true, false}, {false, true}, {false, false}, {true, false}};
  for (const Corner& corner : cycle) {
    EXPECT_EQ(terrain->GetLayerState(3) == kLayerShown, corner.miniMap);
    EXPECT_EQ(terrain->GetLayerState(4) == kLayerShown, corner.worldMap);
    terrain->OnF9Key(1);
  }
  EXPECT_EQ(terrain->GetLayerState(0), 0);
  EXPECT_EQ(terrain->GetLayerState(8), 0);
  terrain->Release();
}

TEST(TerrainView, DrawsTheVisibleTilesWhereTheViewPutsThem) {
  Sample sample;
  // 10 pixels into the map: the tiles from x -10 on, 26 columns by 19 rows (plus one partly).
  ITerrainView* terrain = Make(sample, RECT{10, 16, 810, 616}, nullptr);
  ASSERT_NE(terrain, nullptr);
  terrain->SetLayer(0, 3, nullptr);  // mini-map off
  RecordingCanvas canvas;
  terrain->Draw(&canvas, nullptr);
  // Ground: columns 0..25, rows 0..19 (row 19 from y 592); the overlay tile (20, 10) after it.
  ASSERT_EQ(canvas.fills.size(), 26u * 20u + 1u);
  EXPECT_EQ(canvas.fills[0].rect.left, -10);
  EXPECT_EQ(canvas.fills[0].rect.top, -16);
  EXPECT_EQ(canvas.fills[0].colour, 0x07E0);
  const FillCall& column = canvas.fills[20];  // row 0, tile x 20: kind 1
  EXPECT_EQ(column.rect.left, 20 * 32 - 10);
  EXPECT_EQ(column.rect.right, 21 * 32 - 10);
  EXPECT_EQ(column.colour, 0x001F);
  const FillCall& overlay = canvas.fills.back();
  EXPECT_EQ(overlay.colour, 0x07E0);
  EXPECT_EQ(overlay.rect.left, 20 * 32 - 10 + 8);  // drawn inset without its image
  EXPECT_EQ(overlay.rect.top, 10 * 32 - 16 + 8);
  EXPECT_TRUE(canvas.texts.empty());

  terrain->SetLayer(0, 1, nullptr);  // overlay off
  RecordingCanvas groundOnly;
  terrain->Draw(&groundOnly, nullptr);
  EXPECT_EQ(groundOnly.fills.size(), 26u * 20u);
  terrain->Release();
}

TEST(TerrainView, DrawsTheMiniMapWithTheMapsName) {
  Sample sample;
  ITerrainView* terrain = Make(sample, RECT{0, 0, 800, 600}, nullptr);
  ASSERT_NE(terrain, nullptr);
  terrain->SetLayer(0, 1, nullptr);
  RecordingCanvas canvas;
  terrain->Draw(&canvas, nullptr);
  EXPECT_EQ(TextsOf(canvas), std::vector<std::string>{"Sample"});
  // After the 25 x 19 ground tiles: the mini-map's backing at its rectangle.
  ASSERT_GT(canvas.fills.size(), 25u * 19u);
  const RECT backing = canvas.fills[25 * 19].rect;
  const RECT expected{650, 0, 800, 150};
  EXPECT_TRUE(EqualRect(&backing, &expected));
  EXPECT_TRUE(canvas.blits.empty());  // no Easel.dll on the search path: no image to show
  terrain->OnF9Key(1);  // the world map instead: its backing in the same place, the name kept
  RecordingCanvas world;
  terrain->Draw(&world, nullptr);
  ASSERT_GT(world.fills.size(), 25u * 19u);
  EXPECT_TRUE(EqualRect(&world.fills[25 * 19].rect, &expected));
  EXPECT_EQ(TextsOf(world), std::vector<std::string>{"Sample"});
  terrain->OnF9Key(1);  // neither
  RecordingCanvas bare;
  terrain->Draw(&bare, nullptr);
  EXPECT_EQ(bare.fills.size(), 25u * 19u);
  EXPECT_TRUE(bare.texts.empty());
  terrain->Release();
}

TEST(TerrainView, ShowsTheMiniMapImageThroughEasel) {
  ASSERT_TRUE(SetDllDirectoryA(ZO_DIST_WINDOWS));
  Sample sample;
  ITerrainView* terrain = Make(sample, RECT{0, 0, 800, 600}, nullptr);
  SetDllDirectoryA(nullptr);
  ASSERT_NE(terrain, nullptr);
  RecordingCanvas canvas;
  terrain->Draw(&canvas, nullptr);
  ASSERT_EQ(canvas.blits.size(), 1u);  // the ground tiles' images are missing: filled
  EXPECT_EQ(canvas.blits[0].x, 650);
  EXPECT_EQ(canvas.blits[0].y, 0);
  terrain->Release();
}

}  // namespace
