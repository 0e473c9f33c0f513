// Draws one toolkit window onto a canvas: a dark panel blended by the window's alpha, a thin
// border and the window's text lines, newest at the bottom, inside the window.
#pragma once

#include <cstdint>

#include "sdk/Colour565.h"

class ICanvas;
class ITTFont;
class XWindow;

struct PaneStyle {
  Colour565 fill;
  Colour565 border;
};

// Chat panes and the input bar; the system tooltip.
constexpr PaneStyle kPaneStyle{MakeColour565(12, 18, 30), MakeColour565(96, 112, 140)};
constexpr PaneStyle kToolTipStyle{MakeColour565(40, 34, 18), MakeColour565(200, 176, 96)};

constexpr int32_t kPanePaddingX = 4;
constexpr int32_t kPanePaddingY = 2;
constexpr int32_t kPaneRowGap = 2;  // pixels between text rows beyond the font's height

// Fill opacity (the canvas's mode-3 alpha) of a window of alpha 0 (opaque) to 255:
// 256 - alpha, at most 255, so 0 gives 255 and 128 gives 128.
int32_t PaneOpacity(int32_t windowAlpha);

// Draws window onto canvas (text only when canvas has a surface and font is not null).
void PaintPane(ICanvas* canvas, XWindow& window, ITTFont* font, const PaneStyle& style);
