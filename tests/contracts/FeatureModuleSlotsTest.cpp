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

#define ZO_SLOT(type, index, name) EXPECT_EQ((SlotOf)(&type::name), index) << #type "::" #name

TEST(CanvasSlots, ElevenOperationsInTheirFixedSlots) {
  ZO_SLOT(ICanvas, 0, GetWidth);
  ZO_SLOT(ICanvas, 1, GetHeight);
  ZO_SLOT(ICanvas, 2, DrawText);
  ZO_SLOT(ICanvas, 3, BlitBitmap);
  ZO_SLOT(ICanvas, 4, FillRect);
  ZO_SLOT(ICanvas, 5, GetRowBits);
  ZO_SLOT(ICanvas, 6, Release);
  ZO_SLOT(ICanvas, 7, AttachSurface);
  ZO_SLOT(ICanvas, 8, GetSurface);
  ZO_SLOT(ICanvas, 9, CopyToDC);
  ZO_SLOT(ICanvas, 10, Clear);
}

TEST(BitmapSlots, EightOperationsInTheirFixedSlots) {
  ZO_SLOT(IBitmap, 0, SetSize);
  ZO_SLOT(IBitmap, 1, GetWidth);
  ZO_SLOT(IBitmap, 2, GetHeight);
  ZO_SLOT(IBitmap, 3, DrawOnto);
  ZO_SLOT(IBitmap, 4, CopyFrom);
  ZO_SLOT(IBitmap, 5, LoadFromFileImage);
  ZO_SLOT(IBitmap, 6, Release);
  ZO_SLOT(IBitmap, 7, DrawTextWithFont);
}

TEST(MapViewSlots, NineOperationsInTheirFixedSlots) {
  ZO_SLOT(ITerrainView, 0, GetViewRect);
  ZO_SLOT(ITerrainView, 1, CenterOn);
  ZO_SLOT(ITerrainView, 2, Draw);
  ZO_SLOT(ITerrainView, 3, ScreenToMap);
  ZO_SLOT(ITerrainView, 4, TestPosition);
  ZO_SLOT(ITerrainView, 5, SetLayer);
  ZO_SLOT(ITerrainView, 6, GetLayerState);
  ZO_SLOT(ITerrainView, 7, Release);
  ZO_SLOT(ITerrainView, 8, OnF9Key);
}

TEST(TimerAxisSlots, AxisAndAuxiliaryClockInTheirFixedSlots) {
  ZO_SLOT(ITimerAxis, 0, CheckTimers);
  ZO_SLOT(ITimerAxis, 1, SetTimer);
  ZO_SLOT(ITimerAxis, 2, KillTimer);
  ZO_SLOT(ITimerAxis, 3, GetTime);
  ZO_SLOT(ITimerAxis, 4, Release);
  ZO_SLOT(ITimerAxisAux, 0, Recalibrate);
  ZO_SLOT(ITimerAxisAux, 1, GetCpuFrequency);
}

TEST(InputDriverSlots, ElevenOperationsInTheirFixedSlots) {
  ZO_SLOT(IInputDriver, 0, OnLButtonUp);
  ZO_SLOT(IInputDriver, 1, OnLButtonDown);
  ZO_SLOT(IInputDriver, 2, OnRButtonDown);
  ZO_SLOT(IInputDriver, 3, OnRButtonUp);
  ZO_SLOT(IInputDriver, 4, OnMouseMove);
  ZO_SLOT(IInputDriver, 5, OnKeyDown);
  ZO_SLOT(IInputDriver, 6, OnKeyUp);
  ZO_SLOT(IInputDriver, 7, FilterCommand);
  ZO_SLOT(IInputDriver, 8, Release);
  ZO_SLOT(IInputDriver, 9, RegisterReceiver);
  ZO_SLOT(IInputDriver, 10, SetPumping);
}

TEST(RegistryObjectSlots, SceneGameStateAndPlayerInTheirFixedSlots) {
  ZO_SLOT(IScene, 0, OnMessage);
  ZO_SLOT(IScene, 1, Notify);
  ZO_SLOT(IGameState, 0, GetState);
  ZO_SLOT(IPlayer, 0, QueryPosition);
  ZO_SLOT(IPlayer, 1, GetPlayerText);
  ZO_SLOT(IPlayer, 2, FollowThing);
  ZO_SLOT(IPositionReply, 0, Release);
}

#undef ZO_SLOT

}  // namespace
