#include "tools/mkart/Art.h"

namespace mkart {

namespace {

struct Pennant {
  int x, y;  // foot of the pole
  uint32_t colour;
};

constexpr Pennant kPennants[] = {
    {120, 140, Opaque(208, 40, 40)},  {400, 110, Opaque(40, 96, 208)},
    {680, 150, Opaque(232, 192, 40)}, {160, 470, Opaque(40, 168, 72)},
    {420, 520, Opaque(232, 232, 232)}, {690, 430, Opaque(32, 160, 160)},
};
constexpr int kPoleHeight = 26;
constexpr uint32_t kPole = Opaque(72, 48, 24);

void DrawPennant(Picture& picture, const Pennant& pennant) {
  const int top = pennant.y - kPoleHeight;
  for (int y = top; y <= pennant.y; ++y)
    for (int x = pennant.x; x < pennant.x + 2; ++x) picture.At(x, y) = kPole;
  // A triangle pointing right from the top of the pole, 12 pixels high and 14 long.
  for (int row = 0; row < 12; ++row) {
    const int length = 14 - 14 * (row > 5 ? row - 5 : 6 - row) / 7;
    for (int x = 0; x < length; ++x) picture.At(pennant.x + 2 + x, top + row) = pennant.colour;
  }
  for (int x = -3; x < 5; ++x) picture.At(pennant.x + x, pennant.y + 1) = kPole;  // the foot
}

}  // namespace

Picture MakeFlagsOverlay() {
  Picture overlay(800, 600, kKeyColour);
  for (const Pennant& pennant : kPennants) DrawPennant(overlay, pennant);
  return overlay;
}

}  // namespace mkart
