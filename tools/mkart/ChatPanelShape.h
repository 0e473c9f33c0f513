// The shape of the independent chat window: a 286 x 569 panel with rounded corners. Its mask
// (bitmap 243) is white exactly outside the shape; the window's region is the rest.
#pragma once

#include "tools/mkart/RoundedRect.h"

namespace mkart {

constexpr int kChatWidth = 286;
constexpr int kChatHeight = 569;
constexpr int kChatCornerRadius = 14;

constexpr bool InsideChatPanel(int x, int y) {
  return InsideRoundedRect(x, y, kChatWidth, kChatHeight, kChatCornerRadius);
}

static_assert(!InsideChatPanel(0, 0) && !InsideChatPanel(285, 568), "corners are cut");
static_assert(InsideChatPanel(14, 0) && InsideChatPanel(0, 14) && InsideChatPanel(143, 284),
              "edges and middle belong to the panel");

}  // namespace mkart
