// The feature modules' interfaces the program calls: the canvas and bitmap, the map view, the
// timer axis and its auxiliary clock, the input driver, and the scene, game state and player
// objects that modules file in the registry.
#include <gtest/gtest.h>

#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/IGameState.h"
#include "sdk/IInputDriver.h"
#include "sdk/IPlayer.h"
#include "sdk/IScene.h"
#include "sdk/ITerrainView.h"
#include "sdk/ITimerAxis.h"
#include "sdk/ITimerAxisAux.h"
#include "tests/support/VtableSlot.h"

namespace {

// Pins the virtual methods of the drawing, map, timer, input and registry-object interfaces to
// zero-based vtable positions. A call through such an interface picks its target by position, so
// both sides of a module boundary must agree on the order of declaration. Each interface counts
// from 0 on its own, and the tests share no state. Release is not the last canvas operation: four
// more stand after it, and moving it to the end would shift them all.
TEST(CanvasSlots, ElevenOperationsInTheirFixedSlots) {
  EXPECT_SLOT(ICanvas, 0, GetWidth);
  EXPECT_SLOT(ICanvas, 1, GetHeight);
  EXPECT_SLOT(ICanvas, 2, DrawText);
  EXPECT_SLOT(ICanvas, 3, BlitBitmap);
  EXPECT_SLOT(ICanvas, 4, FillRect);
  EXPECT_SLOT(ICanvas, 5, GetRowBits);
  EXPECT_SLOT(ICanvas, 6, Release);
  EXPECT_SLOT(ICanvas, 7, AttachSurface);
  EXPECT_SLOT(ICanvas, 8, GetSurface);
  EXPECT_SLOT(ICanvas, 9, CopyToDC);
  EXPECT_SLOT(ICanvas, 10, Clear);
}

// DrawTextWithFont stands after Release at 7. A method inserted before Release would push both
// down, and a caller built with the old order would reach Release when it asked for slot 7.
TEST(BitmapSlots, EightOperationsInTheirFixedSlots) {
  EXPECT_SLOT(IBitmap, 0, SetSize);
  EXPECT_SLOT(IBitmap, 1, GetWidth);
  EXPECT_SLOT(IBitmap, 2, GetHeight);
  EXPECT_SLOT(IBitmap, 3, DrawOnto);
  EXPECT_SLOT(IBitmap, 4, CopyFrom);
  EXPECT_SLOT(IBitmap, 5, LoadFromFileImage);
  EXPECT_SLOT(IBitmap, 6, Release);
  EXPECT_SLOT(IBitmap, 7, DrawTextWithFont);
}

// OnF9Key follows Release, so a new operation can only go after slot 8 without moving an existing
// one.
TEST(MapViewSlots, NineOperationsInTheirFixedSlots) {
  EXPECT_SLOT(ITerrainView, 0, GetViewRect);
  EXPECT_SLOT(ITerrainView, 1, CenterOn);
  EXPECT_SLOT(ITerrainView, 2, Draw);
  EXPECT_SLOT(ITerrainView, 3, ScreenToMap);
  EXPECT_SLOT(ITerrainView, 4, TestPosition);
  EXPECT_SLOT(ITerrainView, 5, SetLayer);
  EXPECT_SLOT(ITerrainView, 6, GetLayerState);
  EXPECT_SLOT(ITerrainView, 7, Release);
  EXPECT_SLOT(ITerrainView, 8, OnF9Key);
}

// The axis and the auxiliary clock are separate interfaces, each with its own slot 0: a method
// added to one leaves the other's numbers alone.
TEST(TimerAxisSlots, AxisAndAuxiliaryClockInTheirFixedSlots) {
  EXPECT_SLOT(ITimerAxis, 0, CheckTimers);
  EXPECT_SLOT(ITimerAxis, 1, SetTimer);
  EXPECT_SLOT(ITimerAxis, 2, KillTimer);
  EXPECT_SLOT(ITimerAxis, 3, GetTime);
  EXPECT_SLOT(ITimerAxis, 4, Release);
  EXPECT_SLOT(ITimerAxisAux, 0, Recalibrate);
  EXPECT_SLOT(ITimerAxisAux, 1, GetCpuFrequency);
}

// The button order is not symmetrical: up comes before down for the left button, down before up
// for the right. Sorting the declarations would swap handlers without a compile error in callers.
TEST(InputDriverSlots, ElevenOperationsInTheirFixedSlots) {
  EXPECT_SLOT(IInputDriver, 0, OnLButtonUp);
  EXPECT_SLOT(IInputDriver, 1, OnLButtonDown);
  EXPECT_SLOT(IInputDriver, 2, OnRButtonDown);
  EXPECT_SLOT(IInputDriver, 3, OnRButtonUp);
  EXPECT_SLOT(IInputDriver, 4, OnMouseMove);
  EXPECT_SLOT(IInputDriver, 5, OnKeyDown);
  EXPECT_SLOT(IInputDriver, 6, OnKeyUp);
  EXPECT_SLOT(IInputDriver, 7, FilterCommand);
  EXPECT_SLOT(IInputDriver, 8, Release);
  EXPECT_SLOT(IInputDriver, 9, RegisterReceiver);
  EXPECT_SLOT(IInputDriver, 10, SetPumping);
}

// These interfaces are short, but their order matters just as much: swapping OnMessage and Notify
// would send each call to the other.
TEST(RegistryObjectSlots, SceneGameStateAndPlayerInTheirFixedSlots) {
  EXPECT_SLOT(IScene, 0, OnMessage);
  EXPECT_SLOT(IScene, 1, Notify);
  EXPECT_SLOT(IGameState, 0, GetState);
  EXPECT_SLOT(IPlayer, 0, QueryPosition);
  EXPECT_SLOT(IPlayer, 1, GetPlayerText);
  EXPECT_SLOT(IPlayer, 2, FollowThing);
  EXPECT_SLOT(IPositionReply, 0, Release);
}

}  // namespace
