/*
 * Gives the game a picture when no map was drawn, then puts the world's things on top. A draw
 * event leads to DrawFrame, which takes the desktop's current canvas, checks whether all its
 * pixels are still black and, if so, paints sky, ground and a title plate. Whatever draws the map
 * must therefore have finished before the event arrives. Key messages and notifications are only
 * recorded.
 */
#include "modules/realm/Scene.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "modules/common/StandIn.h"
#include "modules/realm/ThingsLayer.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/XDesktop.h"
#include "sdk/XFontCreate.h"

namespace {

constexpr int32_t kFillPlain = 0;
constexpr int32_t kFillBlended = 3;
constexpr int32_t kOpaque = 255;
constexpr int32_t kBandHeight = 8;

struct Rgb {
  int32_t red, green, blue;
};

constexpr Rgb kSkyTop{24, 40, 88};
constexpr Rgb kSkyHorizon{120, 160, 210};
constexpr Rgb kGroundHorizon{72, 104, 48};
constexpr Rgb kGroundBottom{32, 52, 24};
constexpr Colour565 kPlateFill = MakeColour565(0, 0, 0);
constexpr Colour565 kPlateBorder = MakeColour565(200, 176, 96);
constexpr Colour565 kTitleColour = MakeColour565(255, 222, 120);
constexpr Colour565 kSubtitleColour = MakeColour565(220, 220, 230);
constexpr int32_t kPlateWidth = 320;
constexpr int32_t kPlateHeight = 84;
constexpr int32_t kPlateAlpha = 128;

constexpr char kTitle[] = "ZunoOrvia";
constexpr char kSubtitle[] = "正在进入世界，请稍候 / Entering the world...";

// Mixes each channel linearly: step 0 gives from, and step equal to steps gives to. Red going from
// 24 to 120 is 72 at step 5 of 10.
Colour565 Blend(const Rgb& from, const Rgb& to, int32_t step, int32_t steps) {
  auto mix = [&](int32_t a, int32_t b) {
    // A gradient with a single band passes steps as 0; max avoids the division by zero, and step 0
    // then yields the from colour.
    return static_cast<uint8_t>(a + (b - a) * step / std::max(steps, 1));
  };
  return MakeColour565(mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue));
}

// True while nothing has been drawn on the frame since it was cleared (every pixel black): no
// map view drew this frame.
bool FrameIsBlank(ICanvas* canvas) {
  const int32_t width = canvas->GetWidth();
  const int32_t height = canvas->GetHeight();
  // A canvas without any area counts as not blank, as does one with an unreadable row, so no
  // backdrop is painted on it.
  if (width <= 0 || height <= 0) return false;
  for (int32_t row = 0; row < height; ++row) {
    const uint16_t* pixels = canvas->GetRowBits(row);
    if (pixels == nullptr) return false;
    // The search ends at the first nonzero pixel, so a frame with a map is normally settled early
    // while a blank one is read in full. A picture drawn entirely in black also counts as blank.
    if (std::any_of(pixels, pixels + width, [](uint16_t pixel) { return pixel != 0; }))
      return false;
  }
  return true;
}

// Fills rows top..bottom in bands going from one colour to the other.
void PaintGradient(ICanvas* canvas, int32_t top, int32_t bottom, const Rgb& from, const Rgb& to) {
  // Rounded up so that a partial band is kept: 360 rows give 45 bands, 361 rows give 46 with the
  // last one a single row high. An empty range gives none.
  const int32_t steps = (bottom - top + kBandHeight - 1) / kBandHeight;
  for (int32_t band = 0; band < steps; ++band) {
    const RECT rect{0, top + band * kBandHeight, canvas->GetWidth(),
                    std::min(bottom, top + (band + 1) * kBandHeight)};
    // Dividing by steps - 1 lets the last band reach the to colour exactly: with 45 bands, the
    // last is step 44 of 44.
    canvas->FillRect(&rect, Blend(from, to, band, steps - 1), kFillPlain, kOpaque);
  }
}

void PaintCentredText(IBitmap* surface, ITTFont* font, int32_t centreX, int32_t y,
                      const char* text, Colour565 colour) {
  // A font that could not be had costs only its own line of text; the plate and the other line
  // still appear.
  if (font == nullptr) return;
  const int32_t width = XFontCreate::GetInstance()->GetTextWidth(
      font, text, static_cast<int32_t>(std::strlen(text)));
  surface->DrawTextWithFont(font, centreX - width / 2, y, text, colour, 1);
}

void PaintTitlePlate(ICanvas* canvas) {
  const int32_t centreX = canvas->GetWidth() / 2;
  // On an 800 by 600 canvas top is 120 - 42 = 78, and the plate covers x 240 to 560 and y 78 to
  // 162. Below a height of 210 top turns negative, so the plate starts above the picture.
  const int32_t top = canvas->GetHeight() / 5 - kPlateHeight / 2;  // above the chat panes
  const RECT plate{centreX - kPlateWidth / 2, top, centreX + kPlateWidth / 2, top + kPlateHeight};
  canvas->FillRect(&plate, kPlateFill, kFillBlended, kPlateAlpha);
  const RECT edges[] = {{plate.left, plate.top, plate.right, plate.top + 1},
                        {plate.left, plate.bottom - 1, plate.right, plate.bottom},
                        {plate.left, plate.top, plate.left + 1, plate.bottom},
                        {plate.right - 1, plate.top, plate.right, plate.bottom}};
  for (const RECT& edge : edges) canvas->FillRect(&edge, kPlateBorder, kFillPlain, kOpaque);
  IBitmap* surface = canvas->GetSurface();
  if (surface == nullptr) return;
  XFontCreate* fonts = XFontCreate::GetInstance();
  PaintCentredText(surface, fonts->CreateFontA("宋体", 24, 0, 1, 0, 0, kFontFlagsGame), centreX,
                   top + 14, kTitle, kTitleColour);
  PaintCentredText(surface, XDesktop::GetInstance()->GetTextFont(), centreX, top + 56, kSubtitle,
                   kSubtitleColour);
}

// The picture of a frame with no map: sky over ground and the game's title plate.
void PaintBackdrop(ICanvas* canvas) {
  const int32_t height = canvas->GetHeight();
  // Multiplied before dividing, since 3 / 5 alone is 0 in integers. A height of 600 puts the
  // horizon at 360, where the sky's rows end and the ground's begin without a gap.
  const int32_t horizon = height * 3 / 5;
  PaintGradient(canvas, 0, horizon, kSkyTop, kSkyHorizon);
  PaintGradient(canvas, horizon, height, kGroundHorizon, kGroundBottom);
  PaintTitlePlate(canvas);
}

}  // namespace

// Keyboard messages are recorded, so that tests see which keys reach the game.
int32_t CScene::OnMessage(uint32_t message, uint32_t argument1, uint32_t) {
  if (message == kSceneEventDrawFrame) DrawFrame();
  if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
      message == WM_SYSKEYUP)
    standin::Record("key Realm 0x%X 0x%X", message, argument1);
  return 1;
}

void CScene::Notify(int32_t code, int32_t kind, int32_t value, int32_t) {
  standin::Record("notify Realm %d %d %d", code, kind, value);
}

void CScene::DrawFrame() {
  ICanvas* canvas = XDesktop::GetInstance()->GetCanvas();
  if (canvas == nullptr) return;
  // The test has to come before DrawThings: a marker would make the frame count as drawn, and a
  // backdrop painted later would cover the markers.
  if (FrameIsBlank(canvas)) PaintBackdrop(canvas);
  DrawThings(canvas);
}
