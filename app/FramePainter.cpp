/*
 * Draws one frame in layers on a canvas the caller supplies, later calls covering earlier ones:
 * the world, then the info text, then the statistics panel. A null canvas ends each of these calls
 * at once. Nothing is kept between calls, so the caller passes the parts and counters afresh for
 * every frame.
 */
#include "app/FramePainter.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/IParley.h"
#include "sdk/IScene.h"
#include "sdk/ITerrainView.h"

void PaintWorld(ICanvas* canvas, bool clear, const FrameParts& parts) {
  if (canvas == nullptr) return;
  if (clear) canvas->Clear();
  if (parts.mapView != nullptr) parts.mapView->Draw(canvas, parts.normalFont);
  // The scene gets no canvas here; the event alone tells it to draw, and its result is ignored.
  if (parts.scene != nullptr) parts.scene->OnMessage(kSceneDrawEvent, 0, 0);
  if (parts.chat != nullptr) parts.chat->Draw(canvas);
}

void PaintInfoText(ICanvas* canvas, ITTFont* font, const char* text, Colour565 colour) {
  if (canvas == nullptr || text == nullptr) return;
  IBitmap* surface = canvas->GetSurface();
  if (surface != nullptr) surface->DrawTextWithFont(font, 0, 0, text, colour, 1);
}

namespace {

constexpr Colour565 kPanelColour = MakeColour565(0, 0, 255);
constexpr Colour565 kPanelTextColour = MakeColour565(0, 255, 0);
constexpr int32_t kPanelFillMode = 3;
constexpr int32_t kPanelAlpha = 128;

// The attribute lets the compiler check the values against the format string: parameter 3 is the
// format, 4 the first value.
void PanelLine(ICanvas* canvas, int32_t y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

void PanelLine(ICanvas* canvas, int32_t y, const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  // Cuts a longer line to 255 characters plus the terminator, so a long player state cannot
  // overrun the buffer.
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  canvas->DrawText(0, y, line, kPanelTextColour);
}

}  // namespace

void PaintStatistics(ICanvas* canvas, const FrameParts& parts, const FrameStats& stats,
                     const char* playerState) {
  if (canvas == nullptr || parts.mapView == nullptr) return;
  if (parts.mapView->GetLayerState(kFlagLayer) != kLayerShown) return;
  const RECT panel{0, 435, 400, 600};
  canvas->FillRect(&panel, kPanelColour, kPanelFillMode, kPanelAlpha);
  PanelLine(canvas, 435, "dwTick = %d", stats.interval);
  PanelLine(canvas, 450, "dwTimes = %d", stats.framesPerTick);
  PanelLine(canvas, 465, "dwError = %d", stats.lag);
  PanelLine(canvas, 480, "dwRenderTime = %d", stats.renderTime);
  PanelLine(canvas, 495, "dwRenderTimes = %d", stats.frameCount);
  PanelLine(canvas, 510, "fFps = %4.4f", static_cast<double>(stats.fps));
  PanelLine(canvas, 525, "dwWholeFps = %d", stats.wholeFps);
  PanelLine(canvas, 540, "dwTime = %d", stats.runTime);
  // Null becomes an empty text because %s needs a valid string.
  PanelLine(canvas, 550, "PlayerState = %s", playerState != nullptr ? playerState : "");
  PanelLine(canvas, 565, "dwOnCheckTime = %d", stats.checkTime);
  PanelLine(canvas, 580, "fUpdateToScreenTime = %4.4f", static_cast<double>(stats.presentTime));
}
