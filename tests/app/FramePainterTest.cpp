// Drawing of one frame: the order of its parts, the statistics panel exactly while the flag
// layer is shown, and the info-line text on the canvas's surface.
#include "app/FramePainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/IParley.h"
#include "sdk/IScene.h"
#include "sdk/ITerrainView.h"
#include "tests/support/RecordingCanvas.h"

namespace {

// Runs the three painting functions against a recording canvas and compares what was recorded. The
// fake map view, scene and chat append to one log owned by the test, so the order of its entries
// is the order in which the painter reached the parts. The fakes keep references, so the log and
// the canvas have to be declared before them. The statistics test leaves the log unread and steers
// the painter through the layer state that the fake map view reports.
class FakeMapView final : public ITerrainView {
 public:
  FakeMapView(std::vector<std::string>& log, RecordingCanvas& canvas)
      : m_Log(log), m_Canvas(canvas) {}
  const RECT* GetViewRect() override { return &m_View; }
  void CenterOn(int32_t, int32_t) override {}
  void Draw(ICanvas*, ITTFont*) override {
    // The canvas's clear writes nothing to the log, so its count is taken at this moment: "map
    // after 1 clear" proves the clear came before the map, while a late clear would read 0.
    m_Log.push_back("map after " + std::to_string(m_Canvas.clears) + " clear");
  }
  void ScreenToMap(POINT, TerrainPoint*) override {}
  int32_t TestPosition(const TerrainPoint*) override { return 0; }
  void SetLayer(int32_t, int32_t, IBitmap*) override {}
  // Only layer 2 follows the test's setting. The other layers answer 1, so a painter that asked
  // about the wrong layer would never draw the panel.
  int32_t GetLayerState(int32_t layer) override { return layer == 2 ? m_FlagLayer : 1; }
  void Release() override {}
  void OnF9Key(int32_t) override {}

  int32_t m_FlagLayer = 1;

 private:
  std::vector<std::string>& m_Log;
  RecordingCanvas& m_Canvas;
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
  std::vector<std::string> log;
  FakeMapView map(log, canvas);
  FakeScene scene(log);
  FakeChat chat(log);
  FrameParts parts;
  parts.mapView = &map;
  parts.scene = &scene;
  parts.chat = &chat;
  PaintWorld(&canvas, true, parts);
  EXPECT_EQ(log, (std::vector<std::string>{"map after 1 clear", "scene 15 0 0", "chat"}));

  log.clear();
  FrameParts onlyChat;
  onlyChat.chat = &chat;
  // With false the painter leaves the canvas uncleared: the count stays at the 1 made by the first
  // call. The null map view and scene are passed over without stopping the chat.
  PaintWorld(&canvas, false, onlyChat);
  EXPECT_EQ(log, (std::vector<std::string>{"chat"}));
  EXPECT_EQ(canvas.clears, 1);
}

TEST(FramePainter, StatisticsPanelOnlyWhileTheFlagLayerIsShown) {
  RecordingCanvas canvas;
  std::vector<std::string> log;
  FakeMapView map(log, canvas);
  FrameParts parts;
  parts.mapView = &map;
  FrameStats stats;
  // Each field has a value of its own, so a line that printed its neighbour's field would fail.
  // 27.5 and 0.25 are exact in binary, so their four printed decimals are exact too.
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
  EXPECT_EQ(canvas.DrawCount(), 0u) << "layer 2 hidden";
  PaintStatistics(&canvas, FrameParts{}, stats, "walking");
  EXPECT_EQ(canvas.DrawCount(), 0u) << "no map view";

  map.m_FlagLayer = 2;
  PaintStatistics(&canvas, parts, stats, "walking");
  ASSERT_EQ(canvas.fills.size(), 1u);
  const FillCall& panel = canvas.fills[0];
  EXPECT_TRUE(panel.rect.left == 0 && panel.rect.top == 435 && panel.rect.right == 400 &&
              panel.rect.bottom == 600);
  EXPECT_EQ(panel.colour, 0x001F);
  EXPECT_EQ(panel.mode, 3);
  EXPECT_EQ(panel.alpha, 128);
  // The lines start at the panel's top, 435, and go down in steps of 15, except from 540 to 550, a
  // step of 10. The last one starts at 580, 20 above the panel's bottom edge.
  const std::vector<std::pair<int32_t, std::string>> expected = {
      {435, "dwTick = 36"},          {450, "dwTimes = 2"},
      {465, "dwError = 7"},          {480, "dwRenderTime = 31"},
      {495, "dwRenderTimes = 4321"}, {510, "fFps = 27.5000"},
      {525, "dwWholeFps = 29"},      {540, "dwTime = 148"},
      {550, "PlayerState = walking"}, {565, "dwOnCheckTime = 3"},
      {580, "fUpdateToScreenTime = 0.2500"},
  };
  ASSERT_EQ(canvas.texts.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const TextCall& line = canvas.texts[i];
    EXPECT_EQ(line.x, 0) << i;
    EXPECT_EQ(line.y, expected[i].first) << i;
    EXPECT_EQ(line.text, expected[i].second) << i;
    EXPECT_EQ(line.colour, 0x07E0) << i;
  }
}

TEST(FramePainter, InfoTextGoesToTheSurfaceWithTheFont) {
  RecordingCanvas canvas;
  PaintInfoText(&canvas, nullptr, "V 1.0.3", kInfoLineColour);
  // A null text is passed over entirely: after both calls the surface holds one text and one flags
  // entry, both from the first call.
  PaintInfoText(&canvas, nullptr, nullptr, kInfoLineColour);
  ASSERT_EQ(canvas.surface.texts.size(), 1u);
  const TextCall& info = canvas.surface.texts[0];
  EXPECT_EQ(info.x, 0);
  EXPECT_EQ(info.y, 0);
  EXPECT_EQ(info.text, "V 1.0.3");
  EXPECT_EQ(info.colour, 0x35C4);
  EXPECT_EQ(canvas.surface.flags, std::vector<int32_t>{1});
  EXPECT_TRUE(canvas.texts.empty()) << "not the canvas's own font";
}

}  // namespace
