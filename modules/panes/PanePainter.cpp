#include "modules/panes/PanePainter.h"

#include <windows.h>

#include <algorithm>

#include "modules/panes/PaneLines.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/ITTFont.h"
#include "sdk/XWindow.h"

namespace {

constexpr int32_t kFillPlain = 0;
constexpr int32_t kFillBlended = 3;
constexpr int32_t kOpaque = 255;
constexpr int32_t kTextFlag = 1;

void PaintBorder(ICanvas* canvas, const RECT& r, Colour565 colour) {
  const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                        {r.left, r.bottom - 1, r.right, r.bottom},
                        {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                        {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
  for (const RECT& edge : edges) canvas->FillRect(&edge, colour, kFillPlain, kOpaque);
}

// Rows from the newest line upwards, each drawn only while it lies wholly inside inner.
void PaintLines(IBitmap* surface, XWindow& window, ITTFont* font, const RECT& inner) {
  const int32_t rowHeight = font->GetHeight() + kPaneRowGap;
  const int32_t width = inner.right - inner.left;
  if (width <= 0) return;
  int32_t top = inner.bottom - rowHeight;
  PaneLines& lines = *window.Lines();
  for (size_t index = lines.Count(); index > 0 && top >= inner.top; --index) {
    PaneLine& line = *lines.At(index - 1);
    const auto& rows = PaneLines::RowsOf(line, font, width);
    for (auto row = rows.rbegin(); row != rows.rend() && top >= inner.top; ++row) {
      surface->DrawTextWithFont(font, inner.left, top, row->c_str(), line.colour, kTextFlag);
      top -= rowHeight;
    }
  }
}

}  // namespace

int32_t PaneOpacity(int32_t windowAlpha) {
  return std::min(kOpaque, 256 - std::clamp(windowAlpha, 0, kOpaque));
}

void PaintPane(ICanvas* canvas, XWindow& window, ITTFont* font, const PaneStyle& style) {
  RECT rect{};
  window.GetRect(&rect);
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  canvas->FillRect(&rect, style.fill, kFillBlended, PaneOpacity(window.GetAlpha()));
  PaintBorder(canvas, rect, style.border);
  IBitmap* surface = canvas->GetSurface();
  if (surface == nullptr || font == nullptr) return;
  const RECT inner{rect.left + kPanePaddingX, rect.top + kPanePaddingY,
                   rect.right - kPanePaddingX, rect.bottom - kPanePaddingY};
  PaintLines(surface, window, font, inner);
}
