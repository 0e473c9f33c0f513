// The shape of the independent chat window: a 286 x 569 panel with rounded corners. Its mask
// (bitmap 243) is white exactly outside the shape; the window's region is the rest.
#pragma once

namespace mkart {

constexpr int kChatWidth = 286;
constexpr int kChatHeight = 569;
constexpr int kChatCornerRadius = 14;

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

constexpr bool InsideChatPanel(int x, int y) {
  return InsideRoundedRect(x, y, kChatWidth, kChatHeight, kChatCornerRadius);
}

static_assert(!InsideChatPanel(0, 0) && !InsideChatPanel(285, 568), "corners are cut");
static_assert(InsideChatPanel(14, 0) && InsideChatPanel(0, 14) && InsideChatPanel(143, 284),
              "edges and middle belong to the panel");

}  // namespace mkart
