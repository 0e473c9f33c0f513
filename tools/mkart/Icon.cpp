/*
 * Paints the icon pixel by pixel, choosing each colour by distance from the centre.
 */
#include "tools/mkart/Art.h"

namespace mkart {

Picture MakeIcon() {
  Picture icon(32, 32, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int cx = x - 16, cy = y - 16;
      // Horizontal plus vertical distance gives a diamond: (26, 16) has 10, the pale rim.
      const int d = (cx < 0 ? -cx : cx) + (cy < 0 ? -cy : cy);
      if (d <= 9)
        icon.At(x, y) = 0xFFE8B830;
      else if (d <= 11)
        icon.At(x, y) = 0xFFF8F0D0;
      else if (x < 1 || y < 1 || x > 30 || y > 30)
        icon.At(x, y) = 0xFF101830;
      else
        icon.At(x, y) = 0xFF1C3870;
    }
  return icon;
}

}  // namespace mkart
