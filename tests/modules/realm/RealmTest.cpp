// Realm.dll as the program uses it: the objects it files in the registry, the scene drawing a
// backdrop on the frame's drawing event only while the frame is blank, the game state's own
// way out and the player's position.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/FeatureModules.h"
#include "sdk/IGameState.h"
#include "sdk/IPlayer.h"
#include "sdk/IRegistryPlacement.h"
#include "sdk/IScene.h"
#include "sdk/ITTFont.h"
#include "sdk/XDesktop.h"
#include "sdk/XFontCreate.h"
#include "tests/support/RecordingCanvas.h"

namespace {

// Acts as the registry that the realm module files its scene, game state and player in, then tests
// those objects through their interfaces. The module's create function is handed no registry, so
// it has to reach this one through the exported GetRegistryPlacement. The suite loads the module
// and creates the objects once, and the tests share them. The scene takes its frame from the
// desktop, so drawing tests set a recording canvas there before sending an event and remove it
// afterwards.
class Placement final : public IRegistryPlacement {
 public:
  void SetScene(IScene* scene) override { m_Scene = scene; }
  void SetGameState(IGameState* state) override { m_GameState = state; }
  void SetPlayer(IPlayer* player) override { m_Player = player; }
  // The map view and main canvas are accepted and dropped, since no test here reads them.
  void SetMapView(ITerrainView*) override {}
  void SetMainCanvas(ICanvas*) override {}
  IScene* GetScene() override { return m_Scene; }
  IGameState* GetGameState() override { return m_GameState; }
  IPlayer* GetPlayer() override { return m_Player; }

 private:
  IScene* m_Scene = nullptr;
  IGameState* m_GameState = nullptr;
  IPlayer* m_Player = nullptr;
};

Placement g_Placement;

}  // namespace

// Stands outside the unnamed namespace because a function in there has internal linkage and cannot
// be exported. The extern "C" keeps the name undecorated, so it can be looked up by that name.
extern "C" __declspec(dllexport) IRegistryPlacement* GetRegistryPlacement() {
  return &g_Placement;
}

namespace {

// Loads Realm.dll once and has it file its objects.
class Realm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_Module = LoadLibraryA("Realm.dll");
    ASSERT_NE(s_Module, nullptr);
    auto create = reinterpret_cast<CreateRealmModuleFn>(
        reinterpret_cast<void*>(GetProcAddress(s_Module, "CreateRealmModule")));
    ASSERT_NE(create, nullptr);
    // The filing happens during this call, so the registry's getters give null before it.
    ASSERT_EQ(create(2, nullptr), 1);
  }
  static void TearDownTestSuite() {
    // The filed pointers must not be used after this, as their code goes away with the module.
    FreeLibrary(s_Module);
    XDesktop::GetInstance()->SetCanvas(nullptr);
  }

  static IScene* Scene() { return g_Placement.GetScene(); }
  static HMODULE s_Module;
};

HMODULE Realm::s_Module = nullptr;

TEST_F(Realm, FilesItsThreeObjects) {
  EXPECT_NE(g_Placement.GetScene(), nullptr);
  EXPECT_NE(g_Placement.GetGameState(), nullptr);
  EXPECT_NE(g_Placement.GetPlayer(), nullptr);
}

TEST_F(Realm, SceneDrawsOnlyOnTheDrawingEventOfABlankFrame) {
  const struct {
    const char* name;
    uint32_t message;
    bool blank;
    bool drawn;
  } cases[] = {
      {"drawing event, blank frame", kSceneEventDrawFrame, true, true},
      {"drawing event, a map drew", kSceneEventDrawFrame, false, false},
      {"mouse move", WM_MOUSEMOVE, true, false},
      {"event 14", 14, true, false},
      {"event 16", 16, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new canvas for each row, so the draw count starts from nothing and the pixels of one row
    // cannot make the next frame look used.
    RecordingCanvas canvas(800, 600);
    // A check for a blank frame that samples pixels or stops early would miss this one and paint
    // over the map.
    if (!c.blank) canvas.GetRowBits(599)[799] = 0x0841;  // one pixel of a map, at the very end
    XDesktop::GetInstance()->SetCanvas(&canvas);
    EXPECT_EQ(Scene()->OnMessage(c.message, 0, 0), 1);  // never stops the message
    EXPECT_EQ(canvas.DrawCount() > 0, c.drawn);
  }
  // The canvases of the loop no longer exist, so the desktop must not keep the last pointer. The
  // null also sets up the case without a frame.
  XDesktop::GetInstance()->SetCanvas(nullptr);
  EXPECT_EQ(Scene()->OnMessage(kSceneEventDrawFrame, 0, 0), 1);  // no frame: nothing to draw on
}

// The backdrop covers the whole frame with opaque bands and centres the title on a plate.
TEST_F(Realm, BackdropFillsTheFrameAndCentresTheTitle) {
  RecordingCanvas canvas(640, 480);
  XDesktop::GetInstance()->SetCanvas(&canvas);
  Scene()->OnMessage(kSceneEventDrawFrame, 0, 0);
  XDesktop::GetInstance()->SetCanvas(nullptr);

  // One flag for each row of the frame. Bands may overlap or come in any order, as long as no row
  // stays unset.
  std::vector<bool> rowCovered(480, false);
  for (const FillCall& fill : canvas.fills) {
    // Only plain fills across the full width count as backdrop. The blended plate and narrower
    // fills are passed over, so they cannot hide a gap.
    if (fill.mode != 0 || fill.rect.left != 0 || fill.rect.right != 640) continue;
    EXPECT_EQ(fill.alpha, 255);
    // Clamps to rows 0 to 479, with the bottom edge exclusive. A band reaching past the frame
    // would otherwise index outside the vector.
    for (LONG row = std::max(0L, fill.rect.top); row < std::min(480L, fill.rect.bottom); ++row)
      rowCovered[static_cast<size_t>(row)] = true;
  }
  EXPECT_EQ(std::count(rowCovered.begin(), rowCovered.end(), false), 0);

  const auto title = std::find_if(canvas.surface.texts.begin(), canvas.surface.texts.end(),
                                  [](const TextCall& text) { return text.text == "ZunoOrvia"; });
  ASSERT_NE(title, canvas.surface.texts.end());
  ASSERT_NE(title->font, nullptr);
  const int32_t width = XFontCreate::GetInstance()->GetTextWidth(title->font, "ZunoOrvia", 9);
  EXPECT_GT(width, 0);
  // One pixel of tolerance for the halvings, around 320 as the middle of the 640-pixel frame.
  EXPECT_LE(std::abs(title->x + width / 2 - 320), 1);
  // The plate behind it is blended, centred and holds the title.
  const auto plate = std::find_if(canvas.fills.begin(), canvas.fills.end(),
                                  [](const FillCall& fill) { return fill.mode == 3; });
  ASSERT_NE(plate, canvas.fills.end());
  // Edges that add up to the frame width mean equal margins: 200 and 440, for example, leave 200
  // on both sides.
  EXPECT_EQ(plate->rect.left + plate->rect.right, 640);
  EXPECT_GE(title->y, plate->rect.top);
  EXPECT_LE(title->y + title->font->GetHeight(), plate->rect.bottom);
}

// Each case runs in a working directory of its own with the given config.ini (none for null).
TEST_F(Realm, GameStateOffersItsOwnWayOutOnlyWhenConfigAsks) {
  const struct {
    const char* name;
    const char* config;
    int32_t state;
  } cases[] = {
      {"no config.ini", nullptr, 0},
      {"key absent", "[Option]\r\nDebug=1\r\n", 0},
      {"OwnExit=0", "[Option]\r\nOwnExit=0\r\n", 0},
      {"OwnExit=1", "[Option]\r\nOwnExit=1\r\n", kGameStateOwnExit},
      {"other section", "[Other]\r\nOwnExit=1\r\n", 0},
  };
  char previous[MAX_PATH];
  GetCurrentDirectoryA(sizeof previous, previous);
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  // The same object answers all the rows, so it must look at the configuration anew on each call.
  // An answer remembered from the first row would fail the one with OwnExit=1.
  IGameState* state = g_Placement.GetGameState();
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    char folder[MAX_PATH];
    // The process id and index keep parallel runs and rows apart. The temp path already ends in a
    // backslash, so no separator is added.
    std::snprintf(folder, sizeof folder, "%srealm_state_%lu_%d", temp, GetCurrentProcessId(),
                  index++);
    // Clears what an earlier run with the same process id may have left, because CreateDirectoryA
    // fails on an existing folder.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(CreateDirectoryA(folder, nullptr));
    ASSERT_TRUE(SetCurrentDirectoryA(folder));
    if (c.config != nullptr) {
      // Binary mode writes the line ends as given; text mode on Windows would turn each \r\n into
      // \r\r\n.
      FILE* file = std::fopen("config.ini", "wb");
      ASSERT_NE(file, nullptr);
      std::fputs(c.config, file);
      std::fclose(file);
    }
    EXPECT_EQ(state->GetState(), c.state);
    // Leave the folder before deleting it, since Windows does not remove a process's current
    // directory.
    SetCurrentDirectoryA(previous);
    std::filesystem::remove_all(folder);
  }
}

TEST_F(Realm, PlayerAnswersItsMapPositionOnly) {
  IPlayer* player = g_Placement.GetPlayer();
  // Starting values that differ from the expected answer show that the query really writes the
  // position.
  POINT position{-1, -2};
  IPositionReply* reply = player->QueryPosition(2, 6, &position);
  ASSERT_NE(reply, nullptr);
  // The caller has to release the reply. The position was copied into the caller's own variable,
  // so it can still be read afterwards.
  reply->Release();
  EXPECT_EQ(position.x, 1000);
  EXPECT_EQ(position.y, 800);
  // Each pair changes just one of the two accepted arguments, so both must be checked. A refused
  // query returns null and leaves the caller's position as it was.
  for (const POINT query : {POINT{1, 6}, POINT{2, 5}}) {
    POINT untouched{-3, -4};
    EXPECT_EQ(player->QueryPosition(query.x, query.y, &untouched), nullptr);
    EXPECT_EQ(untouched.x, -3);
    EXPECT_EQ(untouched.y, -4);
  }
  // Even the accepted query is refused when there is nowhere to write the position.
  EXPECT_EQ(player->QueryPosition(2, 6, nullptr), nullptr);
}

}  // namespace
