// Drawing of one frame: the order of its parts, the statistics panel exactly while the flag
// layer is shown, and the info-line text on the canvas's surface.
#include "app/FramePainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/IParley.h"
#include "sdk/IScene.h"
#include "sdk/ITerrainView.h"
#include "tests/app/RecordingCanvas.h"

namespace {

class FakeMapView final : public ITerrainView {
 public:
  explicit FakeMapView(std::vector<std::string>& log) : m_Log(log) {}
  const RECT* GetViewRect() override { return &m_View; }
  void CenterOn(int32_t, int32_t) override {}
  void Draw(ICanvas*, ITTFont*) override { m_Log.push_back("map"); }
  void ScreenToMap(POINT, TerrainPoint*) override {}
  int32_t TestPosition(const TerrainPoint*) override { return 0; }
  void SetLayer(int32_t, int32_t, IBitmap*) override {}
  int32_t GetLayerState(int32_t layer) override { return layer == 2 ? m_FlagLayer : 1; }
  void Release() override {}
  void OnF9Key(int32_t) override {}

  int32_t m_FlagLayer = 1;

 private:
  std::vector<std::string>& m_Log;
  RECT m_View{0, 0, 800, 600};
};

class FakeScene final : public IScene {
 public:
  explicit FakeScene(std::vector<std::string>& log) : m_Log(log) {}
  int32_t OnMessage(uint32_t message, uint32_t a, uint32_t b) override {
    m_Log.push_back("scene " + std::to_string(message) + " " + std::to_string(a) + " " +
                    std::to_string(b));
    return 1;
  }
  void Notify(int32_t, int32_t, int32_t, int32_t) override {}

 private:
  std::vector<std::string>& m_Log;
};

class FakeChat final : public IParley {
 public:
  explicit FakeChat(std::vector<std::string>& log) : m_Log(log) {}
  void Release() override {}
  void Draw(ICanvas*) override { m_Log.push_back("chat"); }
  void AttachChatMgr(IChatMgr*) override {}
  void ShowNotice(int32_t, const char*) override {}

 private:
  std::vector<std::string>& m_Log;
};

TEST(FramePainter, DrawsMapSceneAndChatInOrderAndSkipsAbsentParts) {
  RecordingCanvas canvas;
  FakeMapView map(canvas.Log());
  FakeScene scene(canvas.Log());
  FakeChat chat(canvas.Log());
  FrameParts parts;
  parts.mapView = &map;
  parts.scene = &scene;
  parts.chat = &chat;
  PaintWorld(&canvas, true, parts);
  EXPECT_EQ(canvas.Log(), (std::vector<std::string>{"clear", "map", "scene 15 0 0", "chat"}));

  canvas.Log().clear();
  FrameParts onlyChat;
  onlyChat.chat = &chat;
  PaintWorld(&canvas, false, onlyChat);
  EXPECT_EQ(canvas.Log(), (std::vector<std::string>{"chat"}));
}

TEST(FramePainter, StatisticsPanelOnlyWhileTheFlagLayerIsShown) {
  RecordingCanvas canvas;
  FakeMapView map(canvas.Log());
  FrameParts parts;
  parts.mapView = &map;
  FrameStats stats;
  stats.interval = 36;
  stats.framesPerTick = 2;
  stats.lag = 7;
  stats.renderTime = 31;
  stats.frameCount = 4321;
  stats.fps = 27.5f;
  stats.wholeFps = 29;
  stats.runTime = 148;
  stats.checkTime = 3;
  stats.presentTime = 0.25f;

  PaintStatistics(&canvas, parts, stats, "walking");
  EXPECT_TRUE(canvas.Log().empty()) << "layer 2 hidden";
  PaintStatistics(&canvas, FrameParts{}, stats, "walking");
  EXPECT_TRUE(canvas.Log().empty()) << "no map view";

  map.m_FlagLayer = 2;
  PaintStatistics(&canvas, parts, stats, "walking");
  const std::vector<std::string> expected = {
      "fill 0,435,400,600 001F 3 128",
      "text 0,435 07E0 dwTick = 36",
      "text 0,450 07E0 dwTimes = 2",
      "text 0,465 07E0 dwError = 7",
      "text 0,480 07E0 dwRenderTime = 31",
      "text 0,495 07E0 dwRenderTimes = 4321",
      "text 0,510 07E0 fFps = 27.5000",
      "text 0,525 07E0 dwWholeFps = 29",
      "text 0,540 07E0 dwTime = 148",
      "text 0,550 07E0 PlayerState = walking",
      "text 0,565 07E0 dwOnCheckTime = 3",
      "text 0,580 07E0 fUpdateToScreenTime = 0.2500",
  };
  EXPECT_EQ(canvas.Log(), expected);
}

TEST(FramePainter, InfoTextGoesToTheSurfaceWithTheFont) {
  RecordingCanvas canvas;
  PaintInfoText(&canvas, nullptr, "V 1.0.3", kInfoLineColour);
  PaintInfoText(&canvas, nullptr, nullptr, kInfoLineColour);
  EXPECT_EQ(canvas.Log(), (std::vector<std::string>{"font text 0,0 35C4 1 V 1.0.3"}));
}

}  // namespace
