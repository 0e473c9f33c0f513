// Drawing of one game frame onto a canvas: the map view, the scene's drawing event, the chat
// client's overlay, the info-line text and, while the flag layer is shown, the statistics
// panel. Everything it draws with is handed in; any part may be absent.
#pragma once

#include <cstdint>

#include "app/FramePacer.h"
#include "sdk/Colour565.h"

class ICanvas;
class IParley;
class IScene;
class ITerrainView;
class ITTFont;

// What a frame is drawn from (all owned elsewhere; null parts are skipped).
struct FrameParts {
  ITerrainView* mapView = nullptr;
  IScene* scene = nullptr;
  IParley* chat = nullptr;
  ITTFont* normalFont = nullptr;
};

constexpr uint32_t kSceneDrawEvent = 15;
constexpr int32_t kFlagLayer = 2;
constexpr Colour565 kInfoLineColour = MakeColour565(54, 186, 34);

// The map, the scene event and the chat overlay, in that order (clear first when asked).
void PaintWorld(ICanvas* canvas, bool clear, const FrameParts& parts);
// The info line's text at (0, 0) with font, drawn on the canvas's surface.
void PaintInfoText(ICanvas* canvas, ITTFont* font, const char* text, Colour565 colour);
// The statistics panel: a half-transparent blue box from (0, 435) to (400, 600) with the frame
// counters in green, drawn only while the map view shows its flag layer.
void PaintStatistics(ICanvas* canvas, const FrameParts& parts, const FrameStats& stats,
                     const char* playerState);
