// Rounded rectangles of the generated art (the chat panel, the main window's frame): which pixels
// belong to one, which lie near its edge.
#pragma once

namespace mkart {

// Whether pixel (x, y) belongs to a rounded rectangle of width x height whose corners are
// quarter circles of radius (tested at the pixel's centre).
constexpr bool InsideRoundedRect(int x, int y, int width, int height, int radius) {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  const int cornerX = x < radius ? radius : (x >= width - radius ? width - radius : x);
  const int cornerY = y < radius ? radius : (y >= height - radius ? height - radius : y);
  if (cornerX == x || cornerY == y) return true;  // not in a corner square
  // Twice the distances from the corner circle's centre, measured at the pixel centre.
  const int dx = 2 * x + 1 - 2 * cornerX;
  const int dy = 2 * y + 1 - 2 * cornerY;
  return dx * dx + dy * dy <= 4 * radius * radius;
}

// Whether (x, y) of a rounded rectangle lies within inset pixels of its edge (or outside it).
constexpr bool NearRoundedEdge(int x, int y, int width, int height, int radius, int inset) {
  return !InsideRoundedRect(x - inset, y - inset, width - 2 * inset, height - 2 * inset,
                            radius - inset);
}

}  // namespace mkart
