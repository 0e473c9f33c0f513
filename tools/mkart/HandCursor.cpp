#include "tools/mkart/Art.h"

namespace mkart {

namespace {

struct Point {
  int x, y;
};

// The arrow's outline, tip first, in pixel-centre coordinates of the 32 x 32 picture.
constexpr Point kArrow[] = {{1, 1}, {1, 22}, {6, 17}, {10, 26}, {14, 24}, {10, 16}, {17, 16}};
constexpr int kCorners = sizeof kArrow / sizeof kArrow[0];

// Even-odd test of the point (x + 0.5, y + 0.5) against the arrow, in doubled coordinates.
bool InsideArrow(int x, int y) {
  const int px = 2 * x + 1, py = 2 * y + 1;
  bool inside = false;
  for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
    const int xi = 2 * kArrow[i].x + 1, yi = 2 * kArrow[i].y + 1;
    const int xj = 2 * kArrow[j].x + 1, yj = 2 * kArrow[j].y + 1;
    if ((yi > py) == (yj > py)) continue;
    // The edge's x at height py, compared without division: sign of (yj - yi) decides.
    const long long left = static_cast<long long>(px - xi) * (yj - yi);
    const long long right = static_cast<long long>(xj - xi) * (py - yi);
    if ((yj > yi) ? left < right : left > right) inside = !inside;
  }
  return inside;
}

bool NextToArrow(int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (InsideArrow(x + dx, y + dy)) return true;
  return false;
}

}  // namespace

Picture MakeHandCursor() {
  Picture cursor(32, 32, 0x00000000);  // transparent black
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (InsideArrow(x, y))
        cursor.At(x, y) = y + x < 12 ? Opaque(252, 236, 168) : Opaque(236, 196, 84);
      else if (NextToArrow(x, y))
        cursor.At(x, y) = Opaque(44, 28, 12);
    }
  return cursor;
}

}  // namespace mkart
