// Rectangle arithmetic of the drawing operations: which part of a fill or a copy lies inside the
// surfaces involved. Works in 64 bits, so coordinates near the 32-bit limits cannot wrap.
#pragma once

#include <cstdint>

namespace easel {

// A width x height block of pixels at (x, y).
struct Area {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// A copy of width x height pixels from (sourceX, sourceY) to (targetX, targetY).
struct CopyArea {
  int32_t targetX = 0;
  int32_t targetY = 0;
  int32_t sourceX = 0;
  int32_t sourceY = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The part of the rectangle (left, top, right, bottom) inside a width x height surface;
// false when nothing of it is inside (also for an empty or inverted rectangle).
bool ClipRect(int64_t left, int64_t top, int64_t right, int64_t bottom, int32_t width,
              int32_t height, Area& clipped);

// Clips copy to both a targetWidth x targetHeight and a sourceWidth x sourceHeight surface,
// keeping every pixel at its place relative to the other corner; false when nothing remains.
bool ClipCopy(const CopyArea& copy, int32_t targetWidth, int32_t targetHeight,
              int32_t sourceWidth, int32_t sourceHeight, CopyArea& clipped);

}  // namespace easel
