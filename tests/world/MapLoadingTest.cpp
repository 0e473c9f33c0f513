// Map loading against a host double (map records, registry entries) with the real Vault and
// Terrain modules: the view rectangles, the paths and arguments handed on, reloading, the
// failure box and what a failure tears down, and when the cursor counts as on the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "diag/TraceHelper.h"
#include "host/MapViewHelper.h"
#include "modules/terrain/MapFile.h"
#include "sdk/IClientWorld.h"
#include "sdk/ITerrainView.h"
#include "sdk/records/MapInfoRecord.h"
#include "tools/dataload/RecordingLogbook.h"
#include "tests/world/WorldFolder.h"
#include "world/MapLoadHost.h"

namespace {

using worldtest::WorldFolder;

// Only ClearThings leaves a record here; the other calls are inert and return null or zero. Each
// clear notes whether the helper still had a map view at that moment, which is how a test can
// check the order of clearing and closing.
class CountingWorld final : public IClientWorld {
 public:
  void ClearThings() override {
    ++clears;
    // With no helper set the entry is false, so a test that cares about the order must set
    // `helper` before its first load.
    viewAtClear.push_back(helper != nullptr && helper->MapView() != nullptr);
  }
  void Reserved(int32_t, int32_t, int32_t) override {}
  IThingRegistry* GetThingRegistry() override { return nullptr; }
  int32_t GetCurrentMapId() override { return 0; }
  ITerrainView* GetMapView() override { return nullptr; }
  int clears = 0;
  const CMapViewHelper* helper = nullptr;  // whose map view each clear looks at
  std::vector<bool> viewAtClear;           // whether a map view was still there
};

// The host handed to CMapViewHelper. Lookups are answered from `records`, and what the helper asks
// the host to do is counted or stored, so a test can compare the effects after the call.
class HostDouble final : public IMapLoadHost {
 public:
  explicit HostDouble(std::string workDir) : m_WorkDir(std::move(workDir)) {
    // The trace writes into `log`, which is declared before m_Trace and so is destroyed after it.
    m_Trace.Attach(&log);
  }
  const MapInfoRecord* FindMapInfo(int32_t mapId) override {
    // The first record with the id wins. The pointer leads into the vector, so `records` must be
    // filled before a load and must not grow while a caller still holds the result.
    for (const MapInfoRecord& record : records)
      if (record.mapId == mapId) return &record;
    return nullptr;
  }
  const char* WorkDir() override { return m_WorkDir.c_str(); }
  ITraceHelper* Trace() override { return &m_Trace; }
  IWaresFactory* ItemFactory() override { return nullptr; }
  // Dropping the world only hides it: the CountingWorld object stays a member, so its clears can
  // still be read after World() has begun to return null.
  IClientWorld* World() override { return hasWorld ? &world : nullptr; }
  void DropWorld() override { hasWorld = false; }
  // Null is stored as well, so clearing the view shows up as an entry of its own.
  void SetMapView(ITerrainView* view) override { views.push_back(view); }
  void ReleaseInputModule() override { ++inputReleases; }
  void ClearScene() override { ++sceneClears; }
  void ReleaseItemFactory() override { ++itemReleases; }
  HWND MainWindow() override { return nullptr; }
  void ShowError(const char* text, const char* caption) override {
    // Text and caption are joined into one string, so a single comparison covers both.
    errors.push_back(std::string(text) + " / " + caption);
  }

  std::vector<MapInfoRecord> records;
  CRecordingLogbook log;
  CountingWorld world;
  bool hasWorld = true;
  std::vector<ITerrainView*> views;
  int inputReleases = 0, sceneClears = 0, itemReleases = 0;
  std::vector<std::string> errors;

 private:
  std::string m_WorkDir;
  ITraceHelper m_Trace;
};

MapInfoRecord Record(int32_t id, const char* name, const char* mapFile) {
  MapInfoRecord record{};
  record.mapId = id;
  // snprintf cuts a name that is too long for the field and still ends it with a NUL.
  std::snprintf(record.mapName, sizeof record.mapName, "%s", name);
  std::snprintf(record.mapFile, sizeof record.mapFile, "%s", mapFile);
  std::snprintf(record.aiFile, sizeof record.aiFile, "meadow.mai");
  std::snprintf(record.miniMapFile, sizeof record.miniMapFile, "meadow_mini.bmp");
  std::snprintf(record.worldMapFile, sizeof record.worldMapFile, "meadow.wmp");
  // These two values, 0 and 16, are expected again after the mini map's path in the line that logs
  // Terrain's creation.
  record.useDynamic = 0;
  record.miniMapRate = 16;
  return record;
}

// A game folder with one map's files under Data/map.
void LayOutMap(const WorldFolder& folder) {
  folder.MakeFolder("Data");
  folder.MakeFolder("Data\\map");
  folder.MakeFolder("Data\\res");
  folder.MakeFolder("Data\\res\\grd");
  MapLayers map;
  // 40 x 30 tiles of 32 pixels make 1280 x 960. A view centred on x = 1000 ends at 1400, past the
  // map's right edge, and the load test expects it to stay there.
  map.width = 40;
  map.height = 30;
  map.tileWidth = 32;
  map.tileHeight = 32;
  map.kinds = {{"", 0x07E0}};
  // Both layers need one entry per cell, 1200 here: ground kind 0 everywhere, the only kind
  // defined, and no overlay tile at all.
  map.ground.assign(40 * 30, 0);
  map.overlay.assign(40 * 30, kNoTile);
  // Only the map, .mai and .wmp files are written. The record also names meadow_mini.bmp, which is
  // not laid out; the load is still expected to succeed with its path passed on.
  worldtest::WriteFile(folder.Path("Data\\map\\meadow.map"), WriteMapFile(map));
  worldtest::WriteFile(folder.Path("Data\\map\\meadow.mai"),
                       WriteAiFile(40, 30, std::vector<uint8_t>(40 * 30, 0)));
  const std::string region = "Greenvale";
  worldtest::WriteFile(folder.Path("Data\\map\\meadow.wmp"),
                       std::vector<uint8_t>(region.begin(), region.end()));
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const char* prefix) {
  std::vector<std::string> kept;
  // rfind with position 0 can match only at the start of the line, so a prefix found further along
  // does not count. The order of the log is kept.
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) kept.push_back(line);
  return kept;
}

// The view is 800 x 600, so its left edge is x - 400 and its top y - 300. For (1000, 200) that
// gives 600 and -100; the negative top becomes 0 and the bottom moves to 600, so the size is kept.
TEST(MapViewRect, CentresTheViewAndMovesItOffNegativeEdgesOnly) {
  struct Case {
    int32_t x, y;
    RECT expected;
  };
  // At x = INT32_MAX the left edge is 2147483647 - 400 = 2147483247. The right edge would pass the
  // range of int32_t and stops at INT32_MAX, which leaves that view only 400 wide.
  const Case cases[] = {
      {100, 50, {0, 0, 800, 600}},
      {1000, 200, {600, 0, 1400, 600}},
      {1000, 1000, {600, 700, 1400, 1300}},
      {400, 300, {0, 0, 800, 600}},
      {399, 2000, {0, 1700, 800, 2300}},
      {5000, 299, {4600, 0, 5400, 600}},
      // Server coordinates at the limits: the edges saturate, the negative ones still clamp.
      {INT32_MAX, INT32_MIN, {2147483247, 0, INT32_MAX, 600}},
      {INT32_MIN, INT32_MAX, {0, 2147483347, 800, INT32_MAX}},
      {INT32_MAX, INT32_MAX, {2147483247, 2147483347, INT32_MAX, INT32_MAX}},
      {INT32_MIN, INT32_MIN, {0, 0, 800, 600}},
  };
  for (const Case& c : cases) {
    const RECT view = MapViewRect(c.x, c.y);
    EXPECT_TRUE(EqualRect(&view, &c.expected)) << c.x << "," << c.y << ": " << view.left << ","
                                               << view.top << "," << view.right << ","
                                               << view.bottom;
  }
  const RECT mini = MiniMapRect();
  const RECT expectedMini{650, 0, 800, 150};
  EXPECT_TRUE(EqualRect(&mini, &expectedMini));
}

// Follows one successful load from the record to the module log: which folders and files each
// module is given, in which order the files are opened, and which module is let go again.
TEST(MapLoading, LoadsTheMapThroughVaultAndTerrainWithTheRecordsFiles) {
  WorldFolder folder("load");
  LayOutMap(folder);
  HostDouble host(folder.Root());
  host.records = {Record(3, "Meadow", "meadow.map")};
  // The helper is built on the host, so it is declared after it and destroyed before it.
  CMapViewHelper helper(host);
  ASSERT_EQ(helper.LoadMap(3, 1000, 200), 1);
  EXPECT_EQ(helper.CurrentMapId(), 3);
  ASSERT_NE(helper.MapView(), nullptr);
  ASSERT_EQ(host.views.size(), 2u);  // cleared first, then the new view
  EXPECT_EQ(host.views[0], nullptr);
  EXPECT_EQ(host.views[1], helper.MapView());
  EXPECT_EQ(host.world.clears, 1);
  EXPECT_TRUE(host.errors.empty());
  const std::string root = folder.Root();
  // Vault comes before Terrain because the map's files are opened through it. The rectangles in
  // Terrain's line are the view for (1000, 200) and the mini map's.
  EXPECT_EQ(Starting(folder.ModuleLog(), "create "),
            (std::vector<std::string>{
                "create Vault 1 " + root + "/Data/map",
                "create Terrain 4 " + root + "/Data/res/grd Meadow (600,0,1400,600) "
                    "(650,0,800,150) " + root + "/Data/res/grd/meadow_mini.bmp 0 16 files=111"}));
  EXPECT_EQ(Starting(folder.ModuleLog(), "release "),
            std::vector<std::string>{"release Vault"});  // the file system ends at once
  EXPECT_EQ(Starting(folder.ModuleLog(), "open "),
            (std::vector<std::string>{"open Vault meadow.wmp", "open Vault meadow.map",
                                      "open Vault meadow.mai"}));
  const RECT* view = helper.MapView()->GetViewRect();
  const RECT expected{600, 0, 1400, 600};
  EXPECT_TRUE(EqualRect(view, &expected));
  helper.CloseMap();
}

// Terrain has to be released and unloaded before it is loaded again, even though the map id has
// not changed; the id alone must not let the second load be skipped.
TEST(MapLoading, LoadingTheSameMapTwiceReloadsTerrainAfterReleasingEveryThing) {
  WorldFolder folder("reload");
  LayOutMap(folder);
  HostDouble host(folder.Root());
  host.records = {Record(3, "Meadow", "meadow.map")};
  CMapViewHelper helper(host);
  // Set before the first load so that both clears look at the real helper: no view at the first,
  // the old one at the second.
  host.world.helper = &helper;
  ASSERT_EQ(helper.LoadMap(3, 500, 500), 1);
  ASSERT_EQ(helper.LoadMap(3, 700, 700), 1);
  EXPECT_EQ(host.world.clears, 2);
  // The things go while the old view is still there: they may still refer to it.
  EXPECT_EQ(host.world.viewAtClear, (std::vector<bool>{false, true}));
  const std::vector<std::string> lines = folder.ModuleLog();
  std::vector<std::string> terrain;
  // Cutting at " 4 " drops the arguments from the creation lines. In a line without it, find
  // returns npos and substr keeps the whole line.
  for (const std::string& line : lines)
    if (line.find("Terrain") != std::string::npos) terrain.push_back(line.substr(0, line.find(" 4 ")));
  EXPECT_EQ(terrain, (std::vector<std::string>{"load Terrain", "create Terrain", "release Terrain",
                                               "unload Terrain", "load Terrain",
                                               "create Terrain"}));
  ASSERT_NE(helper.MapView(), nullptr);
  // From (700, 700): 700 - 400 = 300 and 700 - 300 = 400, so the view is that of the second load
  // and not of the first.
  const RECT expected{300, 400, 1100, 1000};
  EXPECT_TRUE(EqualRect(helper.MapView()->GetViewRect(), &expected));
  helper.CloseMap();
}

TEST(MapLoading, AnUnknownMapShowsTheBoxAndTearsTheWorldDown) {
  WorldFolder folder("unknown");
  LayOutMap(folder);
  HostDouble host(folder.Root());
  host.records = {Record(3, "Meadow", "meadow.map")};
  CMapViewHelper helper(host);
  // A good load comes first so that the failure has a view and a populated host to tear down.
  ASSERT_EQ(helper.LoadMap(3, 500, 500), 1);
  EXPECT_EQ(helper.LoadMap(42, 500, 500), 0);
  EXPECT_EQ(host.errors, std::vector<std::string>{"LoadMap() failed / ERROR!"});
  EXPECT_EQ(host.World(), nullptr);
  EXPECT_EQ(helper.MapView(), nullptr);
  EXPECT_EQ(host.views.back(), nullptr);
  EXPECT_EQ(host.inputReleases, 1);
  EXPECT_EQ(host.sceneClears, 1);
  EXPECT_EQ(host.itemReleases, 1);
  EXPECT_EQ(host.world.clears, 3);  // before each load, and when the map closed
  EXPECT_EQ(helper.CurrentMapId(), 3);  // the last map loaded
  // An id without a record is reported by the box alone; the trace is used when a record exists
  // but its view cannot be made.
  EXPECT_TRUE(host.log.Writes().empty());
}

TEST(MapLoading, AMapViewThatCannotBeMadeIsTracedWithTheMapsName) {
  WorldFolder folder("broken");
  LayOutMap(folder);
  HostDouble host(folder.Root());
  // The record is found and the file exists, so the load gets as far as Terrain, which refuses
  // these six bytes as not being a map file.
  worldtest::WriteFile(folder.Path("Data\\map\\broken.map"), {'Z', 'O', 'M', 'P', 1, 0});
  host.records = {Record(5, "Broken", "broken.map")};
  CMapViewHelper helper(host);
  EXPECT_EQ(helper.LoadMap(5, 0, 0), 0);
  // Terrain's own line first, then the loader's.
  ASSERT_EQ(host.log.Lines(), (std::vector<std::string>{"Terrain: not a map file (Broken)",
                                                        "Load Map (MAP ID = 5[Broken])FAILED!"}));
  // Index 1 is the loader's own line; the comparison above has already made sure that there are
  // two.
  EXPECT_EQ(host.log.Writes()[1].colour, 0x7B0092u);
  EXPECT_EQ(host.errors, std::vector<std::string>{"LoadMap() failed / ERROR!"});
  EXPECT_EQ(helper.MapView(), nullptr);
  // No load has succeeded with this helper, so the id is still 0, unlike after a failure that
  // follows a good load.
  EXPECT_EQ(helper.CurrentMapId(), 0);
  const std::vector<std::string> created = Starting(folder.ModuleLog(), "create Terrain");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_NE(created[0].find("files=111"), std::string::npos) << created[0];
  // The file system does not outlive the failed load.
  EXPECT_EQ(Starting(folder.ModuleLog(), "release Vault"), std::vector<std::string>{"release Vault"});
}

// Counts the questions the cursor check puts to the view, so a test can tell a refusal made before
// the view was consulted from one made after.
class ViewDouble final : public ITerrainView {
 public:
  const RECT* GetViewRect() override {
    ++asked;
    return &m_Rect;
  }
  void CenterOn(int32_t, int32_t) override {}
  void Draw(ICanvas*, ITTFont*) override {}
  void ScreenToMap(POINT point, TerrainPoint* result) override {
    ++asked;
    // The offsets differ for x and y, so swapped axes or an untouched result would show: (120, 80)
    // becomes (1120, 2080).
    result->mapX = point.x + 1000;
    result->mapY = point.y + 2000;
  }
  int32_t TestPosition(const TerrainPoint*) override {
    ++asked;
    return onMap;
  }
  void SetLayer(int32_t, int32_t, IBitmap*) override {}
  int32_t GetLayerState(int32_t) override { return 0; }
  void Release() override {}
  void OnF9Key(int32_t) override {}

  int asked = 0;
  int32_t onMap = 1;

 private:
  // Smaller than the 640 x 480 test window on purpose: a point can then lie in the client area and
  // still be outside the view.
  RECT m_Rect{0, 0, 400, 300};
};

HWND MakeWindow(int x, int y) {
  // A popup without a border has a client area of the full 640 x 480, so for the window at (0, 0)
  // screen and client coordinates agree. STATIC is a system class and needs no registration.
  HWND window = CreateWindowExA(0, "STATIC", "map", WS_POPUP | WS_VISIBLE, x, y, 640, 480,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // Handles the messages already waiting for this thread's windows before the test goes on to
  // change the active window.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  return window;
}

// Each step passes one more condition than the step before: active window, client area, view size,
// then the view's own answer. The count in `asked` shows how far the check went.
TEST(CursorOnMap, CountsOnlyInTheActiveMainWindowInsideTheViewsSize) {
  HWND main = MakeWindow(0, 0);
  HWND other = MakeWindow(700, 0);
  ASSERT_NE(main, nullptr);
  ViewDouble view;
  TerrainPoint point{};

  // The point (100, 100) would count if the main window were active, so only the activation can be
  // the reason for the 0.
  SetActiveWindow(other);
  SetCursorPos(100, 100);
  EXPECT_EQ(IsCursorOnView(main, &view, &point), 0);
  EXPECT_EQ(view.asked, 0);

  SetActiveWindow(main);
  // Without this, the zeros that follow could come from an inactive window instead of the cursor's
  // position.
  ASSERT_EQ(GetActiveWindow(), main);
  SetCursorPos(660, 100);  // beyond the client area's 640 pixels
  EXPECT_EQ(IsCursorOnView(main, &view, &point), 0);
  EXPECT_EQ(view.asked, 0);

  SetCursorPos(500, 100);  // in the client area, outside the 400 x 300 view
  EXPECT_EQ(IsCursorOnView(main, &view, &point), 0);
  // One question, for the rectangle, was enough to refuse; the point was neither converted nor
  // tested.
  EXPECT_EQ(view.asked, 1);

  SetCursorPos(120, 80);
  EXPECT_EQ(IsCursorOnView(main, &view, &point), 1);
  EXPECT_EQ(point.mapX, 1120);
  EXPECT_EQ(point.mapY, 2080);
  // The cursor has not moved since the success above, so the 0 comes from TestPosition alone.
  view.onMap = 0;
  EXPECT_EQ(IsCursorOnView(main, &view, &point), 0);
  EXPECT_EQ(IsCursorOnView(main, nullptr, &point), 0);
  DestroyWindow(other);
  DestroyWindow(main);
}

}  // namespace
