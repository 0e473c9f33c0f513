/*
 * Goes through the world's registered things and draws a marker for those on the current map that
 * lie in or just outside the view. Map positions become canvas positions by subtracting the view's
 * top left corner. The world is reached through a function exported by the running program; if
 * that, the world, the view or its rectangle is missing, nothing is drawn.
 */
#include "modules/realm/ThingsLayer.h"

#include <windows.h>

#include "sdk/IClientWorld.h"
#include "sdk/ICanvas.h"
#include "sdk/ITerrainView.h"
#include "sdk/IThing.h"
#include "sdk/IThingRegistry.h"

namespace {

constexpr int32_t kMarkerHalf = 7;
constexpr int32_t kFillPlain = 0;
constexpr int32_t kOpaque = 255;
constexpr uint32_t kClassPlayer = 1;
constexpr uint32_t kClassCreature = 2;

constexpr Colour565 kOutline = MakeColour565(16, 16, 16);
constexpr Colour565 kPlayerColour = MakeColour565(255, 220, 40);
constexpr Colour565 kCreatureColour = MakeColour565(220, 48, 40);
constexpr Colour565 kOtherColour = MakeColour565(64, 200, 220);
constexpr Colour565 kNameColour = MakeColour565(255, 255, 255);

// Offsets of the facing tick for directions 0-7, clockwise from north.
constexpr POINT kFacing[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

IClientWorld* World() {
  // A null module name means the program's executable, not this DLL. The lookup is repeated on
  // each call, so no world pointer is kept between frames.
  auto get = reinterpret_cast<GetClientWorldFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA(nullptr), kGetClientWorldExport)));
  return get != nullptr ? get() : nullptr;
}

Colour565 ClassColour(uint32_t classId) {
  if (classId == kClassPlayer) return kPlayerColour;
  if (classId == kClassCreature) return kCreatureColour;
  return kOtherColour;
}

void DrawMarker(ICanvas* canvas, IThing* thing, int32_t x, int32_t y) {
  // The outline is one pixel larger on every side and is filled first, so the body leaves just a
  // rim of it. At x 100 the outline spans 92 to 108 and the body 93 to 107.
  const RECT outline{x - kMarkerHalf - 1, y - kMarkerHalf - 1, x + kMarkerHalf + 1,
                     y + kMarkerHalf + 1};
  const RECT body{x - kMarkerHalf, y - kMarkerHalf, x + kMarkerHalf, y + kMarkerHalf};
  canvas->FillRect(&outline, kOutline, kFillPlain, kOpaque);
  canvas->FillRect(&body, ClassColour(thing->GetClassId()), kFillPlain, kOpaque);
  // The mask keeps the index inside the eight entries: direction 9 reads entry 1.
  const POINT facing = kFacing[thing->GetDirection() & 7];
  // The tick's centre lies 5 pixels from the marker's. Facing east at x 100, it spans 103 to 107
  // and ends flush with the body.
  const int32_t tipX = x + facing.x * (kMarkerHalf - 2);
  const int32_t tipY = y + facing.y * (kMarkerHalf - 2);
  const RECT tick{tipX - 2, tipY - 2, tipX + 2, tipY + 2};
  canvas->FillRect(&tick, kOutline, kFillPlain, kOpaque);
  const char* name = thing->GetName();
  if (name != nullptr && name[0] != '\0')
    canvas->DrawText(x - kMarkerHalf * 2, y - kMarkerHalf - 16, name, kNameColour);
}

}  // namespace

void DrawThings(ICanvas* canvas) {
  IClientWorld* world = World();
  if (canvas == nullptr || world == nullptr) return;
  ITerrainView* view = world->GetMapView();
  const RECT* viewRect = view != nullptr ? view->GetViewRect() : nullptr;
  if (viewRect == nullptr) return;
  const int32_t mapId = world->GetCurrentMapId();
  const int32_t width = viewRect->right - viewRect->left;
  const int32_t height = viewRect->bottom - viewRect->top;
  for (IThing* thing : world->GetThingRegistry()->ListAll()) {
    if (thing->GetMapId() != mapId) continue;
    int32_t x = 0;
    int32_t y = 0;
    thing->GetPosition(&x, &y);
    x -= viewRect->left;
    y -= viewRect->top;
    // The margin keeps a marker that is partly in view: with a width of 800, x from -7 to 807 is
    // drawn.
    if (x < -kMarkerHalf || y < -kMarkerHalf || x > width + kMarkerHalf ||
        y > height + kMarkerHalf)
      continue;
    DrawMarker(canvas, thing, x, y);
  }
}
