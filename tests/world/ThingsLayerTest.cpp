// The game module's drawing of the world's things over the map (modules/realm/ThingsLayer.cpp),
// against a world of its own exported as the program's GetClientWorld.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "modules/realm/ThingsLayer.h"
#include "sdk/ICanvas.h"
#include "sdk/IClientWorld.h"
#include "sdk/ITerrainView.h"
#include "sdk/IThing.h"
#include "world/ThingRegistry.h"
#include "tests/support/RecordingCanvas.h"

namespace {

class StandingThing final : public IThing {
 public:
  StandingThing(uint64_t uid, uint32_t classId, int32_t x, int32_t y, int32_t mapId,
                int32_t direction, const char* name)
      : m_Uid(uid), m_ClassId(classId), m_X(x), m_Y(y), m_MapId(mapId),
        m_Direction(direction), m_Name(name) {}
  void Release() override { delete this; }
  uint64_t GetUid() override { return m_Uid; }
  void ApplyPrivateContext(const void*, uint32_t) override {}
  void ApplyPublicContext(const void*, uint32_t) override {}
  void HandleAction(uint32_t, const void*, uint32_t) override {}
  int32_t GetMapId() override { return m_MapId; }
  void GetPosition(int32_t* x, int32_t* y) override {
    *x = m_X;
    *y = m_Y;
  }
  uint32_t GetClassId() override { return m_ClassId; }
  int32_t GetDirection() override { return m_Direction; }
  const char* GetName() override { return m_Name; }

 private:
  uint64_t m_Uid;
  uint32_t m_ClassId;
  int32_t m_X, m_Y, m_MapId, m_Direction;
  const char* m_Name;
};

class FixedView final : public ITerrainView {
 public:
  const RECT* GetViewRect() override { return &rect; }
  void CenterOn(int32_t, int32_t) override {}
  void Draw(ICanvas*, ITTFont*) override {}
  void ScreenToMap(POINT, TerrainPoint*) override {}
  int32_t TestPosition(const TerrainPoint*) override { return 1; }
  void SetLayer(int32_t, int32_t, IBitmap*) override {}
  int32_t GetLayerState(int32_t) override { return 0; }
  void Release() override {}
  void OnF9Key(int32_t) override {}
  RECT rect{1000, 2000, 1800, 2600};
};

class WorldDouble final : public IClientWorld {
 public:
  void ClearThings() override { registry.ReleaseAll(); }
  void Reserved(int32_t, int32_t, int32_t) override {}
  IThingRegistry* GetThingRegistry() override { return &registry; }
  int32_t GetCurrentMapId() override { return 7; }
  ITerrainView* GetMapView() override { return hasView ? &view : nullptr; }
  CThingRegistry registry;
  FixedView view;
  bool hasView = true;
};

WorldDouble* g_World = nullptr;


TEST(ThingsLayer, DrawsTheThingsOfTheCurrentMapWhereTheViewShowsThem) {
  WorldDouble world;
  g_World = &world;
  world.registry.Add(new StandingThing(1, 1, 1400, 2300, 7, 2, "Hero"));   // screen (400, 300)
  world.registry.Add(new StandingThing(2, 2, 1010, 2020, 7, 0, ""));       // screen (10, 20)
  world.registry.Add(new StandingThing(3, 2, 1400, 2300, 8, 0, "Elsewhere"));  // other map
  world.registry.Add(new StandingThing(4, 9, 3000, 2300, 7, 0, "Far"));    // off the view
  RecordingCanvas canvas;
  DrawThings(&canvas);
  // Two markers of three fills each (outline, body, facing tick); one name.
  ASSERT_EQ(canvas.fills.size(), 6u);
  const FillCall* hero = nullptr;
  const FillCall* creature = nullptr;
  for (size_t i = 1; i < canvas.fills.size(); i += 3) {
    if (canvas.fills[i].rect.left == 400 - 7) hero = &canvas.fills[i];
    if (canvas.fills[i].rect.left == 10 - 7) creature = &canvas.fills[i];
  }
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(creature, nullptr);
  EXPECT_EQ(hero->rect.top, 300 - 7);
  EXPECT_EQ(hero->colour, MakeColour565(255, 220, 40));
  EXPECT_EQ(creature->rect.top, 20 - 7);
  EXPECT_EQ(creature->colour, MakeColour565(220, 48, 40));
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].text, "Hero");
  EXPECT_EQ(canvas.texts[0].x, 400 - 14);
  EXPECT_EQ(canvas.texts[0].y, 300 - 7 - 16);
  // The hero faces east (2): its tick sits right of the centre.
  const FillCall& tick = canvas.fills[(hero - canvas.fills.data()) + 1];
  EXPECT_EQ(tick.rect.left, 400 + 5 - 2);
  EXPECT_EQ(tick.rect.top, 300 - 2);
  world.ClearThings();
  g_World = nullptr;
}

TEST(ThingsLayer, DrawsNothingWithoutAMapViewOrAWorld) {
  WorldDouble world;
  world.hasView = false;
  world.registry.Add(new StandingThing(1, 1, 1400, 2300, 7, 2, "Hero"));
  g_World = &world;
  RecordingCanvas canvas;
  DrawThings(&canvas);
  g_World = nullptr;
  DrawThings(&canvas);
  EXPECT_TRUE(canvas.fills.empty());
  EXPECT_TRUE(canvas.texts.empty());
  world.ClearThings();
}

}  // namespace

// The program's export as the game module finds it.
extern "C" __declspec(dllexport) IClientWorld* GetClientWorld() { return g_World; }
