#include "tools/mkart/Art.h"
#include "tools/mkart/ChatPanelShape.h"

namespace mkart {

namespace {

constexpr uint32_t kWhite = Opaque(255, 255, 255);
constexpr uint32_t kPanel = Opaque(22, 26, 38);
constexpr uint32_t kBorder = Opaque(168, 136, 72);
constexpr uint32_t kBorderShade = Opaque(92, 72, 40);
constexpr int kBorderWidth = 2;
// The title band ends just above the loudspeaker pane (which starts at y 43).
constexpr int kTitleBottom = 38;
// Between the loudspeaker and system panes, and between the system and normal chat panes.
constexpr int kSeparators[] = {216, 383};

// Whether (x, y) lies within inset pixels of the panel's edge.
bool NearEdge(int x, int y, int inset) {
  return NearRoundedEdge(x, y, kChatWidth, kChatHeight, kChatCornerRadius, inset);
}

uint32_t BackgroundPixel(int x, int y) {
  if (!InsideChatPanel(x, y)) return Opaque(0, 0, 0);
  if (NearEdge(x, y, 1)) return kBorderShade;
  if (NearEdge(x, y, kBorderWidth)) return kBorder;
  if (y < kTitleBottom) return MixColours(Opaque(58, 48, 34), Opaque(34, 30, 32), y, kTitleBottom);
  if (y == kTitleBottom) return kBorder;
  for (int separator : kSeparators)
    if (y == separator && x >= 12 && x < kChatWidth - 12) return Opaque(54, 58, 72);
  return MixColours(Opaque(26, 32, 46), Opaque(14, 16, 24), y - kTitleBottom, kChatHeight - kTitleBottom);
}

}  // namespace

Picture MakeChatMask() {
  Picture mask(kChatWidth, kChatHeight, kWhite);
  for (int y = 0; y < kChatHeight; ++y)
    for (int x = 0; x < kChatWidth; ++x)
      if (InsideChatPanel(x, y)) mask.At(x, y) = kPanel;
  return mask;
}

Picture MakeChatBackground() {
  Picture background(kChatWidth, kChatHeight, 0);
  for (int y = 0; y < kChatHeight; ++y)
    for (int x = 0; x < kChatWidth; ++x) background.At(x, y) = BackgroundPixel(x, y);
  return background;
}

}  // namespace mkart
