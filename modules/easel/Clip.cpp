/*
 * Reduces fills and copies to the part that lies within the surfaces, so that the pixel loops can
 * run without bounds checks. Both functions compute in 64 bits and narrow to 32 only once the
 * result is known to fit. They write clipped only when they return true.
 */
#include "modules/easel/Clip.h"

#include <algorithm>

namespace easel {

bool ClipRect(int64_t left, int64_t top, int64_t right, int64_t bottom, int32_t width,
              int32_t height, Area& clipped) {
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, width);
  bottom = std::min<int64_t>(bottom, height);
  // Also catches rectangles wholly outside: left 10, right 20 on width 8 becomes 10 to 8.
  if (left >= right || top >= bottom) return false;
  clipped = Area{static_cast<int32_t>(left), static_cast<int32_t>(top),
                 static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
  return true;
}

bool ClipCopy(const CopyArea& copy, int32_t targetWidth, int32_t targetHeight,
              int32_t sourceWidth, int32_t sourceHeight, CopyArea& clipped) {
  if (copy.width <= 0 || copy.height <= 0) return false;
  // Pixels skipped at the left/top: enough to bring both corners to 0 or beyond.
  const int64_t skipX = std::max<int64_t>({0, -int64_t{copy.targetX}, -int64_t{copy.sourceX}});
  // One skip serves both corners, so they move together. For example, targetX -3, sourceX 2 and
  // width 10 skip 3 columns, giving target 0 and source 5.
  const int64_t skipY = std::max<int64_t>({0, -int64_t{copy.targetY}, -int64_t{copy.sourceY}});
  const int64_t targetX = int64_t{copy.targetX} + skipX;
  const int64_t targetY = int64_t{copy.targetY} + skipY;
  const int64_t sourceX = int64_t{copy.sourceX} + skipX;
  const int64_t sourceY = int64_t{copy.sourceY} + skipY;
  // The smallest of what is left of the request, the target and the source. Continuing that
  // example with a target 5 wide and a source 20 wide: min(7, 5, 15) = 5.
  const int64_t width = std::min<int64_t>(
      {int64_t{copy.width} - skipX, targetWidth - targetX, sourceWidth - sourceX});
  const int64_t height = std::min<int64_t>(
      {int64_t{copy.height} - skipY, targetHeight - targetY, sourceHeight - sourceY});
  if (width <= 0 || height <= 0) return false;
  clipped = CopyArea{static_cast<int32_t>(targetX), static_cast<int32_t>(targetY),
                     static_cast<int32_t>(sourceX), static_cast<int32_t>(sourceY),
                     static_cast<int32_t>(width),   static_cast<int32_t>(height)};
  return true;
}

}  // namespace easel
