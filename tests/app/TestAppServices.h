// Services of a game application's tests: an input module, scene and map view that record
// what they get, a chat-window manager on a chat host with nothing outside, a display mode on
// display settings that offer one 800 x 600 x 16 mode, a timer tuner on a recording axis, and
// for the frame tick a timer axis the test moves, fonts of its own and the canvases the frame
// hands on.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/TimerAxisTunner.h"
#include "chatwnd/ChatHost.h"
#include "chatwnd/ChatMgr.h"
#include "diag/TraceHelper.h"
#include "sdk/IInputDriver.h"
#include "sdk/IScene.h"
#include "sdk/ITTFont.h"
#include "sdk/ITerrainView.h"
#include "sdk/ITimerAxis.h"
#include "shell/DisplayMode.h"
#include "tests/app/FakeTimerAxis.h"
#include "tests/support/TestWindow.h"

namespace apptest {

// Supplies the services a game application asks for, so that a test can drive it and see what it
// passed on. TestServices owns the fakes and hands out pointers or references to them. The input,
// scene and map view append what they receive to vectors and answer from plain fields that a test
// sets beforehand. The tuner runs on one timer axis and TimerAxis() returns another, so moving the
// frame clock leaves the tuner's axis alone.
struct InputCall {
  std::string operation;
  uint32_t first, second, third;
  bool operator==(const InputCall& other) const {
    return operation == other.operation && first == other.first && second == other.second &&
           third == other.third;
  }
};

class RecordingInput final : public IInputDriver {
 public:
  int32_t OnLButtonUp(uint32_t w, uint32_t l) override { return Keep("LButtonUp", w, l); }
  int32_t OnLButtonDown(uint32_t w, uint32_t l) override { return Keep("LButtonDown", w, l); }
  int32_t OnRButtonDown(uint32_t w, uint32_t l) override { return Keep("RButtonDown", w, l); }
  int32_t OnRButtonUp(uint32_t w, uint32_t l) override { return Keep("RButtonUp", w, l); }
  int32_t OnMouseMove(uint32_t w, uint32_t l) override { return Keep("MouseMove", w, l); }
  // Recorded like the other messages, but the answer comes from keyDownResult, so a test can
  // choose what the caller sees.
  int32_t OnKeyDown(uint32_t w, uint32_t l) override {
    Keep("KeyDown", w, l);
    return keyDownResult;
  }
  int32_t OnKeyUp(uint32_t w, uint32_t l) override { return Keep("KeyUp", w, l); }
  int32_t FilterCommand(int32_t command, uintptr_t data, uintptr_t out) override {
    // The casts keep the low 32 bits, so in a 64-bit build a pointer passed as data is recorded
    // only in part: 0x100000002 becomes 2.
    calls.push_back({"Filter", static_cast<uint32_t>(command), static_cast<uint32_t>(data),
                     static_cast<uint32_t>(out)});
    return filterResult;
  }
  void Release() override {}
  void RegisterReceiver(IDataReceiver*, int32_t, int32_t) override {}
  void SetPumping(int32_t) override {}

  std::vector<InputCall> calls;
  int32_t keyDownResult = 1;
  int32_t filterResult = 1;

 private:
  // The third value is 0 for mouse and key messages, so OnKeyUp(65, 1) is recorded as {"KeyUp",
  // 65, 1, 0} and an expected entry must carry that 0 too.
  int32_t Keep(const char* operation, uint32_t w, uint32_t l) {
    calls.push_back({operation, w, l, 0});
    return 0;
  }
};

struct Notification {
  int32_t code, kind, value, reserved;
};

class RecordingScene final : public IScene {
 public:
  // Keeps the message number and drops both parameters. The answer is whatever passes holds at the
  // time of the call.
  int32_t OnMessage(uint32_t message, uint32_t, uint32_t) override {
    seen.push_back(message);
    return passes;
  }
  void Notify(int32_t code, int32_t kind, int32_t value, int32_t reserved) override {
    notifications.push_back({code, kind, value, reserved});
  }
  std::vector<uint32_t> seen;
  std::vector<Notification> notifications;
  int32_t passes = 1;
};

struct LayerCall {
  int32_t shown, hidden;
  IBitmap* bitmap;
};

class LayeredView final : public ITerrainView {
 public:
  const RECT* GetViewRect() override { return &m_Rect; }
  void CenterOn(int32_t, int32_t) override {}
  void Draw(ICanvas*, ITTFont*) override {}
  void ScreenToMap(POINT, TerrainPoint*) override {}
  int32_t TestPosition(const TerrainPoint*) override { return 1; }
  // Only records the request. The states GetLayerState reports do not follow from it, so a test
  // that needs a changed layer must set firstState or secondState itself.
  void SetLayer(int32_t shown, int32_t hidden, IBitmap* bitmap) override {
    layerCalls.push_back({shown, hidden, bitmap});
  }
  // Any layer other than 1 reads secondState.
  int32_t GetLayerState(int32_t layer) override { return layer == 1 ? firstState : secondState; }
  void Release() override {}
  void OnF9Key(int32_t) override {}

  int32_t firstState = 0;
  int32_t secondState = 0;
  std::vector<LayerCall> layerCalls;

 private:
  RECT m_Rect{0, 0, 800, 600};
};

// A chat host with nothing outside: no desktop, no chat client.
class QuietChatHost final : public IChatHost {
 public:
  XDesktop* Desktop() override { return nullptr; }
  IParley* Parley() override { return nullptr; }
  bool IsFullScreen() override { return false; }
  void OnMessage(const GameMessage&) override {}
};

// One 800 x 600 x 16 mode at 60 Hz on a 60 Hz desktop; every change succeeds.
class OneModeDisplay final : public IDisplaySettings {
 public:
  bool Enumerate(DWORD index, DEVMODEA* mode) override {
    // ENUM_CURRENT_SETTINGS is the largest DWORD, so it has to be let through before the index > 0
    // test. Index 0 gives the one mode, index 1 ends the enumeration, and the current settings
    // give the 1280 x 1024 x 32 desktop.
    if (index != ENUM_CURRENT_SETTINGS && index > 0) return false;
    const bool current = index == ENUM_CURRENT_SETTINGS;
    mode->dmPelsWidth = current ? 1280 : 800;
    mode->dmPelsHeight = current ? 1024 : 600;
    mode->dmBitsPerPel = current ? 32 : 16;
    mode->dmDisplayFrequency = 60;
    return true;
  }
  // Counts each call without looking at the mode or the flags.
  bool Change(DEVMODEA*, DWORD) override {
    ++changes;
    return true;
  }
  int changes = 0;
};

class AxisOnlyTunerHost final : public ITunerHost {
 public:
  explicit AxisOnlyTunerHost(ITimerAxis* axis) : m_Axis(axis) {}
  // The clock stands still: two readings differ by 0, so no time passes for the tuner by this
  // count.
  uint32_t TickCount() override { return 5000; }
  ITimerAxis* TimerAxis() override { return m_Axis; }
  ITimerAxisAux* AuxClock() override { return nullptr; }
  ITraceHelper* Trace() override { return &m_Trace; }

 private:
  ITimerAxis* m_Axis;
  ITraceHelper m_Trace;
};

// A font that only has a size and a name (the recording canvases never draw with it).
class NamedFont final : public ITTFont {
 public:
  // Keeps the pointer, not a copy of the name, so face must outlive the font; string literals do.
  NamedFont(int32_t height, const char* face) : m_Height(height), m_Face(face) {}
  HFONT GetHandle() override { return nullptr; }
  int32_t GetHeight() override { return m_Height; }
  const char* GetFaceName() override { return m_Face; }

 private:
  int32_t m_Height;
  const char* m_Face;
};

class TestServices final : public IAppServices {
 public:
  // Members are built in the order they are declared, not in the order of this list. chatHost must
  // therefore stay above chat, settings and trace above display, and axis above tunerHost above
  // tuner.
  TestServices() : chat(chatHost), display(settings, &trace), tunerHost(&axis), tuner(tunerHost) {}

  // With its flag off a getter returns null, as if the service did not exist, while the test can
  // still read the fake's records directly. The flag is read on each call, so it may change in the
  // middle of a test.
  IScene* Scene() override { return withScene ? &scene : nullptr; }
  IInputDriver* InputDriver() override { return withInput ? &input : nullptr; }
  ITerrainView* MapView() override { return withMapView ? &mapView : nullptr; }
  HWND MainWindow() override { return window; }
  // Answers from the field and leaves the caller's point unwritten.
  int32_t IsCursorOnMap(TerrainPoint*) override { return cursorOnMap; }
  ChatMgr& ChatManager() override { return chat; }
  CDisplayMode& DisplayMode() override { return display; }
  CTimerAxisTunner& Tuner() override { return tuner; }
  ITimerAxis* TimerAxis() override { return &frameAxis; }
  IPlayer* Player() override { return nullptr; }
  IParley* Parley() override { return nullptr; }
  ITTFont* NormalFont() override { return &normalFont; }
  ITTFont* SecondFont() override { return &secondFont; }
  // Keeps the address without owning the canvas. The frame tests compare these addresses with
  // their own canvases and take the list's growth as the sign that a frame was finished.
  void SetMainCanvas(ICanvas* canvas) override { mainCanvases.push_back(canvas); }
  void SetDesktopCanvas(ICanvas* canvas) override { desktopCanvases.push_back(canvas); }

  RecordingInput input;
  RecordingScene scene;
  LayeredView mapView;
  bool withScene = true;
  bool withInput = true;
  bool withMapView = true;
  int32_t cursorOnMap = 1;
  QuietChatHost chatHost;
  ChatMgr chat;
  OneModeDisplay settings;
  ITraceHelper trace;  // no service: the display's lines go to the debugger output
  CDisplayMode display;
  FakeTimerAxis axis;
  AxisOnlyTunerHost tunerHost;
  CTimerAxisTunner tuner;
  FakeTimerAxis frameAxis;
  NamedFont normalFont{12, "FrameNormal"};
  NamedFont secondFont{14, "FrameInfoLine"};
  std::vector<ICanvas*> mainCanvases;     // each SetMainCanvas, in order
  std::vector<ICanvas*> desktopCanvases;  // each SetDesktopCanvas, in order
  testsupport::TestWindow mainWindow{"GameCommandsTestWindow", DefWindowProcA, 20, 30, 894, 678};
  // Read once from mainWindow, which must stay declared above it. The frame tests check it for
  // null before they start.
  HWND window = mainWindow.Handle();
};

}  // namespace apptest
