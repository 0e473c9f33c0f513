// The cursor's built-in picture, used while "Data\Pic\Cursor\Hand.tga" cannot be loaded: a small
// white arrow with a black outline, its tip at the top-left pixel.
#pragma once

#include <cstdint>

class ICanvas;

constexpr int32_t kArrowWidth = 11;
constexpr int32_t kArrowHeight = 17;

// Draws the arrow onto canvas with its tip at (x, y), pixel runs as plain fills.
void DrawArrow(ICanvas* canvas, int32_t x, int32_t y);
