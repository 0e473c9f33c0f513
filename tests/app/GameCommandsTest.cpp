// The game application's input routing and numbered commands on services of the test's own
// (tests/app/TestAppServices.h).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/FlagLayer.h"
#include "app/GameApp.h"
#include "app/TimerAxisTunner.h"
#include "chatwnd/ChatHost.h"
#include "chatwnd/ChatMgr.h"
#include "sdk/IInputDriver.h"
#include "sdk/IScene.h"
#include "sdk/ITerrainView.h"
#include "sdk/ITimerAxis.h"
#include "shell/DisplayMode.h"
#include "shell/ShellState.h"
#include "tests/app/FakeTimerAxis.h"
#include "tests/app/TestAppServices.h"
#include "tests/support/TestWindow.h"

namespace {

using namespace apptest;

// Drives a game application through its two entrances, OnMessage for window messages and OnCommand
// for numbered commands, and reads the outcome from recording services. A key is offered to the
// scene, then to the input module, and F11 or Alt+Enter ends in command 1016. Commands pass the
// input module's filter, whose 0 is a veto and becomes the command's result. The application sees
// changes made to the services after its construction, which is how tests take parts away midway.
// The input-active flag lives outside the application, so tests set it before relying on it.
GameMessage Message(HWND window, uint32_t message, uint32_t wParam, uint32_t lParam) {
  // The record keeps the window as a 32-bit number. Windows handles have only 32 significant bits
  // even in a 64-bit process, so the narrowing loses nothing.
  return GameMessage{static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)), message, wParam,
                     lParam, 0, 0, 0};
}

class GameCommands : public ::testing::Test {
 protected:
  // Speaks for the main window. Tests in which another window is the sender build the record with
  // Message themselves.
  void Send(uint32_t message, uint32_t wParam, uint32_t lParam = 0) {
    const GameMessage record = Message(services.window, message, wParam, lParam);
    app.OnMessage(&record);
  }
  // Picks out one kind of call where a single key leaves several, as F11 does with its KeyDown and
  // then the Filter of the command it causes.
  std::vector<InputCall> InputCallsNamed(const char* operation) const {
    std::vector<InputCall> named;
    for (const InputCall& call : services.input.calls)
      if (call.operation == operation) named.push_back(call);
    return named;
  }
  // The display went full screen through the command: the scene and the chat-window manager
  // were told the state.
  void ExpectFullScreenAnnounced(int32_t state, size_t notifications) {
    EXPECT_EQ(services.display.IsFullScreen(), state);
    EXPECT_EQ(services.chat.IsFullScreen(), state);
    // The count is the running total since the fixture was set up, so passing 1 and then 2 proves
    // one notice for each change. The assertion also guards back(), which must not be called on an
    // empty vector; it leaves only this helper, not the calling test.
    ASSERT_EQ(services.scene.notifications.size(), notifications);
    const Notification& last = services.scene.notifications.back();
    EXPECT_EQ(last.code, 183);
    EXPECT_EQ(last.kind, 4);
    EXPECT_EQ(last.value, state);
    EXPECT_EQ(last.reserved, 0);
  }

  // Declared before app because members are destroyed in reverse order: the services outlive the
  // application built on them.
  TestServices services;
  CGameApp app{services};
};

TEST_F(GameCommands, MouseInputReachesTheInputModuleOnlyOverTheMap) {
  struct Case {
    uint32_t message;
    const char* operation;
  };
  const Case cases[] = {{WM_LBUTTONUP, "LButtonUp"},     {WM_LBUTTONDOWN, "LButtonDown"},
                        {WM_RBUTTONDOWN, "RButtonDown"}, {WM_RBUTTONUP, "RButtonUp"},
                        {WM_MOUSEMOVE, "MouseMove"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    services.input.calls.clear();
    // The same message is sent off the map and then on it, so the cursor's place is the only
    // difference between the two outcomes. Both parameters must arrive unchanged.
    services.cursorOnMap = 0;
    Send(c.message, 0x11, 0x00220033);
    EXPECT_TRUE(services.input.calls.empty());
    services.cursorOnMap = 1;
    Send(c.message, 0x11, 0x00220033);
    EXPECT_EQ(services.input.calls, (std::vector<InputCall>{{c.operation, 0x11, 0x00220033, 0}}));
  }
}

TEST_F(GameCommands, TheSceneSeesMessagesFirstAndCanStopThem) {
  Send(WM_PAINT, 0);
  Send(WM_DISPLAYCHANGE, 0);
  EXPECT_TRUE(services.scene.seen.empty());
  // At 0 the scene still records what it sees but stops it there, so neither the input module nor
  // the full-screen switch hears of the two keys.
  services.scene.passes = 0;
  Send(WM_KEYDOWN, VK_F11);
  Send(WM_SYSKEYUP, VK_RETURN);
  EXPECT_EQ(services.scene.seen, (std::vector<uint32_t>{WM_KEYDOWN, WM_SYSKEYUP}));
  EXPECT_TRUE(services.input.calls.empty());
  EXPECT_EQ(services.display.IsFullScreen(), 0);
}

TEST_F(GameCommands, KeysGoToTheInputModuleAndMessage4026BecomesCommand2530) {
  Send(WM_KEYDOWN, 'A', 0x001E0001);
  Send(WM_KEYUP, 'B', 0x00300001);
  Send(4026, 0x77, 0x88);
  EXPECT_EQ(services.input.calls,
            (std::vector<InputCall>{{"KeyDown", 'A', 0x001E0001, 0},
                                    {"KeyUp", 'B', 0x00300001, 0},
                                    {"Filter", 2530, 0x77, 0x88}}));
}

TEST_F(GameCommands, F11LetThroughByTheInputModuleTogglesFullScreen) {
  // The input module's answer to KeyDown decides first: 0 swallows F11, 1 lets it through. F10 let
  // through shows that the answer alone toggles nothing.
  services.input.keyDownResult = 0;
  Send(WM_KEYDOWN, VK_F11);
  EXPECT_EQ(services.display.IsFullScreen(), 0);
  services.input.keyDownResult = 1;
  Send(WM_KEYDOWN, VK_F10);
  EXPECT_EQ(services.display.IsFullScreen(), 0);
  EXPECT_TRUE(InputCallsNamed("Filter").empty());

  Send(WM_KEYDOWN, VK_F11);
  EXPECT_EQ(InputCallsNamed("Filter"), (std::vector<InputCall>{{"Filter", 1016, 0, 0}}));
  ExpectFullScreenAnnounced(1, 1);
  Send(WM_KEYDOWN, VK_F11);
  ExpectFullScreenAnnounced(0, 2);
}

TEST_F(GameCommands, AltEnterTogglesFullScreenEvenWithoutAnInputModule) {
  Send(WM_SYSKEYUP, 'X');
  EXPECT_EQ(services.display.IsFullScreen(), 0);
  Send(WM_SYSKEYUP, VK_RETURN);
  ExpectFullScreenAnnounced(1, 1);
  // With no input module there is no filter to veto command 1016, so the second Alt+Enter goes
  // back to windowed.
  services.withInput = false;
  Send(WM_SYSKEYUP, VK_RETURN);
  ExpectFullScreenAnnounced(0, 2);
}

TEST_F(GameCommands, FullScreenCommandReportsOrReachesTheWantedState) {
  // Starts at a value that is no valid answer, so the 0 read back must have been written by the
  // command. The first argument selects the action: 1 reports the state through the address, 2
  // asks for the given state and 0 toggles.
  int32_t state = 7;
  EXPECT_EQ(app.OnCommand(1016, 1, reinterpret_cast<uintptr_t>(&state)), -1);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(app.OnCommand(1016, 1, 0), -1);  // no place for the answer: nothing happens

  EXPECT_EQ(app.OnCommand(1016, 2, 0), -1);  // already windowed
  EXPECT_EQ(services.settings.changes, 0);
  EXPECT_TRUE(services.scene.notifications.empty());

  EXPECT_EQ(app.OnCommand(1016, 2, 1), -1);
  ExpectFullScreenAnnounced(1, 1);
  // Asking for the state already reached returns -1 like a real change, but sends no second notice
  // to the scene.
  EXPECT_EQ(app.OnCommand(1016, 2, 1), -1);  // already full screen
  EXPECT_EQ(services.scene.notifications.size(), 1u);
  EXPECT_EQ(app.OnCommand(1016, 1, reinterpret_cast<uintptr_t>(&state)), -1);
  EXPECT_EQ(state, 1);

  // The scene is optional: the toggle still reaches the display and the chat-window manager.
  services.withScene = false;
  EXPECT_EQ(app.OnCommand(1016, 0, 0), -1);
  EXPECT_EQ(services.display.IsFullScreen(), 0);
  EXPECT_EQ(services.chat.IsFullScreen(), 0);
}

TEST_F(GameCommands, AVetoingInputModuleStopsEveryCommand) {
  // Both texts are set while the filter still lets commands through, so that there is something
  // for the vetoed commands below to leave intact.
  app.OnCommand(1111, reinterpret_cast<uintptr_t>("旧标题"), 0);
  app.OnCommand(1115, reinterpret_cast<uintptr_t>("旧通知"), 0x1234);
  // Command 4999 with 0 would raise this flag to 1, so starting from 0 makes a veto that failed
  // visible.
  InputActiveFlag() = 0;
  services.input.filterResult = 0;
  services.mapView.firstState = kLayerShown;
  EXPECT_EQ(app.OnCommand(1016, 0, 0), 0);
  EXPECT_EQ(app.OnCommand(1017, 0, 0), 0);
  EXPECT_EQ(app.OnCommand(1111, reinterpret_cast<uintptr_t>("新标题"), 0), 0);
  EXPECT_EQ(app.OnCommand(1115, 0, 0), 0);
  EXPECT_EQ(app.OnCommand(4999, 0, 0), 0);
  EXPECT_EQ(services.display.IsFullScreen(), 0);
  EXPECT_TRUE(services.mapView.layerCalls.empty());
  EXPECT_STREQ(app.GetTitleText(), "旧标题");
  EXPECT_STREQ(app.GetNoticeText(), "旧通知");
  EXPECT_EQ(InputActiveFlag(), 0);
  EXPECT_TRUE(services.axis.calls.empty());
}

TEST_F(GameCommands, Command2528StartsTheTunerOnlyWhenVetoed) {
  EXPECT_EQ(app.OnCommand(2528, 0, 0), -1);
  EXPECT_TRUE(services.axis.calls.empty());
  // Here the veto is the trigger: the result is 0 as for any vetoed command, yet one timer is set
  // for the tuner. When the filter passes the command, nothing is started.
  services.input.filterResult = 0;
  EXPECT_EQ(app.OnCommand(2528, 0, 0), 0);
  ASSERT_EQ(services.axis.calls.size(), 1u);
  const TimerCall& set = services.axis.calls[0];
  EXPECT_EQ(set.operation, "Set");
  EXPECT_EQ(set.id, 0u);
  EXPECT_EQ(set.sink, &services.tuner);
  EXPECT_EQ(set.interval, 3000u);
  EXPECT_EQ(set.name, "CTimerAxisTunner::Start");
}

TEST_F(GameCommands, PlayTimeNoticeTakesItsColourFromTheLowHalfOfOut) {
  // The words before the hours are replaced by a longer phrase and the comma is dropped. Of
  // 0xABCD07E0 only the low 16 bits, 0x07E0, become the colour.
  EXPECT_EQ(app.OnCommand(1115, reinterpret_cast<uintptr_t>("剩余时长2小时,明天"), 0xABCD07E0), -1);
  EXPECT_STREQ(app.GetNoticeText(), "您今天获赠的免费时长还有2小时明天");
  EXPECT_EQ(app.NoticeColour(), 0x07E0);
  EXPECT_EQ(app.OnCommand(1115, 0, 0x1F), -1);
  EXPECT_STREQ(app.GetNoticeText(), "");
  EXPECT_EQ(app.NoticeColour(), 0x07E0);  // kept: there is no notice to colour
}

TEST_F(GameCommands, FlagLayerCommandWorksOnTheMapView) {
  services.mapView.firstState = kLayerShown;
  EXPECT_EQ(app.OnCommand(1017, 0, 0), -1);
  ASSERT_EQ(services.mapView.layerCalls.size(), 2u);
  EXPECT_EQ(services.mapView.layerCalls[0].shown, 0);
  EXPECT_EQ(services.mapView.layerCalls[0].hidden, 1);
  EXPECT_EQ(services.mapView.layerCalls[1].shown, 2);
  EXPECT_EQ(services.mapView.layerCalls[1].hidden, 0);
  EXPECT_EQ(services.mapView.layerCalls[1].bitmap, app.FlagsBitmap());
  // Without a map view the command still returns -1, and the two calls counted are those made
  // before.
  services.withMapView = false;
  EXPECT_EQ(app.OnCommand(1017, 0, 0), -1);
  EXPECT_EQ(services.mapView.layerCalls.size(), 2u);
}

TEST(FlagLayer, FlipsLayerOneAndShowsLayerTwoWithTheFlags) {
  struct Case {
    int32_t firstState, secondState;
    LayerCall first, second;
  };
  // A made-up address is enough because the pointer is only handed on and compared; reading
  // through it would crash.
  IBitmap* const flags = reinterpret_cast<IBitmap*>(uintptr_t{0x5150});
  // The two layers flip independently. A call names the layer to show or the layer to hide and has
  // 0 in the other place, and the flags go along only when layer 2 is being shown.
  const Case cases[] = {
      {0, 0, {1, 0, nullptr}, {2, 0, flags}},
      {kLayerShown, 0, {0, 1, nullptr}, {2, 0, flags}},
      {0, kLayerShown, {1, 0, nullptr}, {0, 2, nullptr}},
      {kLayerShown, kLayerShown, {0, 1, nullptr}, {0, 2, nullptr}},
      {1, 1, {1, 0, nullptr}, {2, 0, flags}},  // any state but 2 counts as hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstState << "/" << c.secondState);
    LayeredView view;
    view.firstState = c.firstState;
    view.secondState = c.secondState;
    ToggleFlagLayer(view, flags);
    ASSERT_EQ(view.layerCalls.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const LayerCall& expected = i == 0 ? c.first : c.second;
      EXPECT_EQ(view.layerCalls[i].shown, expected.shown);
      EXPECT_EQ(view.layerCalls[i].hidden, expected.hidden);
      EXPECT_EQ(view.layerCalls[i].bitmap, expected.bitmap);
    }
  }
}

// A queued dock message for window (removed from the queue), as the chat window would get it.
bool TakeDockMessage(HWND window, MSG* message) {
  // The equal bounds leave other queued messages alone, and the call returns at once when no dock
  // message is waiting.
  return PeekMessageA(message, window, kChatDockMessage, kChatDockMessage, PM_REMOVE) != FALSE;
}

TEST_F(GameCommands, MovingTheMainWindowDocksTheChatWindowAgain) {
  MSG queued{};
  Send(WM_MOVE, 0, 0);  // no chat window yet: nothing is posted, not even to the thread
  // The handle -1 limits the search to messages posted to the thread, which is where PostMessage
  // puts one meant for a null window.
  EXPECT_FALSE(TakeDockMessage(reinterpret_cast<HWND>(-1), &queued));

  ASSERT_EQ(services.chat.Init(GetModuleHandleA(nullptr), services.window), 1);
  const HWND chatWindow = services.chat.GetWindow();
  ASSERT_NE(chatWindow, nullptr);
  SetWindowPos(services.window, nullptr, 410, 120, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  testsupport::TestWindow other{"GameCommandsOtherWindow", DefWindowProcA, 60, 70, 50, 40};
  const struct {
    const char* name;
    HWND from;
    bool docks;
  } cases[] = {{"another window moved", other.Handle(), false},
               {"main window moved", services.window, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The low half of lParam is x, 0x192 = 402, and the high half y, 0x78 = 120. The docked left
    // edge expected below is 170 = 410 - 240, not 402 - 240 = 162, so it cannot come from the
    // message's x.
    const GameMessage record = Message(c.from, WM_MOVE, 0, 0x00780192);
    app.OnMessage(&record);
    ASSERT_EQ(TakeDockMessage(chatWindow, &queued), c.docks);
    if (c.docks) {
      EXPECT_EQ(queued.wParam, 0u);
      EXPECT_EQ(queued.lParam, 0);
      // The move only queues a request; the chat window takes its new place once the message is
      // dispatched. The case that does not dock comes first, while the old place, -220 and 30, can
      // still be seen.
      DispatchMessageA(&queued);
    }
    RECT placed{};
    GetWindowRect(chatWindow, &placed);
    // Docked: 240 left of the main window's left edge, at its top, 286 x 569.
    EXPECT_EQ(placed.left, c.docks ? 170 : -220);
    EXPECT_EQ(placed.top, c.docks ? 120 : 30);
    EXPECT_EQ(placed.right - placed.left, 286);
    EXPECT_EQ(placed.bottom - placed.top, 569);
  }
  services.chat.Close();
}

TEST_F(GameCommands, MouseOverAnotherWindowActivatesInputAndTellsTheChatManager) {
  testsupport::TestWindow other{"GameCommandsChatLikeWindow", DefWindowProcA, 80, 90, 60, 50};
  const struct {
    const char* name;
    HWND from;
    bool inChatBefore;
    bool inChat;
    LONG inputActive;
  } cases[] = {{"over another window", other.Handle(), false, true, 1},
               {"over the main window", services.window, true, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputActiveFlag() = 0;
    // Starts opposite to the expected state, so each case has to change it. The input flag, by
    // contrast, starts at 0 and is raised only by the move over the other window.
    services.chat.SetInIndependentChat(c.inChatBefore);
    const GameMessage record = Message(c.from, WM_MOUSEMOVE, MK_SHIFT, 0x00400050);
    app.OnMessage(&record);
    EXPECT_EQ(services.chat.IsInIndependentChat(), c.inChat);
    EXPECT_EQ(InputActiveFlag(), c.inputActive);
  }
}

// A reader of the title gets at most 255 characters of it, cut on a whole character: the title
// is code page 936 text, whose characters take two bytes.
TEST_F(GameCommands, TitleTextReadersGetWholeCharacters) {
  std::string title;
  for (int i = 0; i < 150; ++i) title += "区";  // 300 bytes, a lead byte at every even one
  app.OnCommand(1111, reinterpret_cast<uintptr_t>(title.c_str()), 0);
  ASSERT_EQ(std::string(app.GetTitleText()), title);
  char copy[400];
  std::memset(copy, '#', sizeof copy);
  app.OnCommand(1113, reinterpret_cast<uintptr_t>(copy), 0);
  // 255 bytes would end on the lead byte of the 128th character, so the copy stops after 127 whole
  // ones, 254 bytes.
  EXPECT_EQ(std::string(copy), title.substr(0, 254));
  EXPECT_EQ(copy[256], '#') << "written past the reader's 256 bytes";
}

TEST_F(GameCommands, TitleTextPingAndInputActiveCommands) {
  const std::string longTitle(600, 'T');
  app.OnCommand(1111, reinterpret_cast<uintptr_t>("区一 世界二"), 0);
  // A title of 600 bytes is refused whole rather than cut, and the earlier one stays. The 300
  // bytes set further down are accepted.
  app.OnCommand(1111, reinterpret_cast<uintptr_t>(longTitle.c_str()), 0);
  EXPECT_STREQ(app.GetTitleText(), "区一 世界二");

  const std::string title300(300, 'x');
  app.OnCommand(1111, reinterpret_cast<uintptr_t>(title300.c_str()), 0);
  char copy[400];
  std::memset(copy, '#', sizeof copy);
  app.OnCommand(1113, reinterpret_cast<uintptr_t>(copy), 0);
  // One-byte characters can fill all 255 places, which with the terminator makes the reader's 256
  // bytes.
  EXPECT_EQ(std::string(copy), std::string(255, 'x'));

  app.OnCommand(1112, 87, 0);
  EXPECT_STREQ(app.GetPingText(), "Ping: 87");

  InputActiveFlag() = 0;
  // An argument of 0 turns input on and 3 turns it off, so the flag is set to 0 first to make the
  // first command's effect show.
  app.OnCommand(4999, 0, 0);
  EXPECT_EQ(InputActiveFlag(), 1);
  app.OnCommand(4999, 3, 0);
  EXPECT_EQ(InputActiveFlag(), 0);
}

}  // namespace
