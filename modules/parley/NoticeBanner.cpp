/*
 * Keeps a single notice with its start time and paints it as a bordered plate until its time is
 * up. Show stores the text and discards the earlier fit; the next Draw measures the text for the
 * canvas width, and later frames reuse that result until the width changes. Draw makes sure there
 * is a font before it calls Fit.
 */
#include "modules/parley/NoticeBanner.h"

#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/ITTFont.h"
#include "sdk/XDesktop.h"
#include "sdk/XFontCreate.h"

namespace {

constexpr int32_t kMargin = 16;   // between the plate and the canvas's edges
constexpr int32_t kPadding = 10;  // between the plate's edge and the text
constexpr Colour565 kPlateFill = MakeColour565(20, 12, 4);
constexpr Colour565 kPlateBorder = MakeColour565(255, 210, 44);
constexpr Colour565 kTextColour = MakeColour565(255, 210, 44);
constexpr int32_t kPlateAlpha = 192;

ITTFont* BannerFont() { return XDesktop::GetInstance()->GetTextFont(); }

}  // namespace

void NoticeBanner::Show(const char* text, DWORD now) {
  // A null text becomes an empty one, which IsShown rejects, so Show(nullptr) takes down the
  // current notice.
  m_Text = text != nullptr ? text : "";
  m_Since = now;
  // No canvas is -1 wide, so the next Fit measures again. Without this, a new notice on a canvas
  // of the same width would show the old text.
  m_FittedFor = -1;
}

void NoticeBanner::Fit(int32_t canvasWidth) {
  if (m_FittedFor == canvasWidth) return;
  m_FittedFor = canvasWidth;
  XFontCreate* fonts = XFontCreate::GetInstance();
  ITTFont* font = BannerFont();
  // Margin and padding are taken off on both sides: a canvas 800 wide leaves 748 for the text.
  const int32_t room = canvasWidth - 2 * (kMargin + kPadding);
  m_Fitted.assign(m_Text, 0, static_cast<size_t>(fonts->FitText(font, m_Text.c_str(), room)));
  m_FittedWidth =
      fonts->GetTextWidth(font, m_Fitted.c_str(), static_cast<int32_t>(m_Fitted.size()));
}

void NoticeBanner::Draw(ICanvas* canvas, DWORD now) {
  if (canvas == nullptr || !IsShown(now)) return;
  ITTFont* font = BannerFont();
  IBitmap* surface = canvas->GetSurface();
  if (font == nullptr || surface == nullptr) return;
  Fit(canvas->GetWidth());
  if (m_Fitted.empty()) return;
  // For a canvas 800 wide and a text 200 wide, left is 290 and the plate ends at 510, centred on
  // 400.
  const int32_t left = (canvas->GetWidth() - m_FittedWidth) / 2 - kPadding;
  const int32_t top = canvas->GetHeight() / 4;
  const RECT plate{left, top, left + m_FittedWidth + 2 * kPadding,
                   top + font->GetHeight() + 2 * kPadding};
  canvas->FillRect(&plate, kPlateFill, 3, kPlateAlpha);
  const RECT edges[] = {{plate.left, plate.top, plate.right, plate.top + 1},
                        {plate.left, plate.bottom - 1, plate.right, plate.bottom},
                        {plate.left, plate.top, plate.left + 1, plate.bottom},
                        {plate.right - 1, plate.top, plate.right, plate.bottom}};
  for (const RECT& edge : edges) canvas->FillRect(&edge, kPlateBorder, 0, 255);
  surface->DrawTextWithFont(font, left + kPadding, top + kPadding, m_Fitted.c_str(), kTextColour,
                            1);
}
