/*
 * Paints the main window's skin by computing each pixel's colour from its position. FramePixel
 * layers the frame's parts through an ordered chain of tests, and the outline reuses the same
 * InsideFrame test, so both pictures agree on the shape pixel for pixel. The caption buttons share
 * one painter, Button, which derives the glyph's place from the button's size.
 */
#include "tools/mkart/RoundedRect.h"
#include "tools/mkart/FrameArt.h"

namespace mkart {

namespace {

constexpr uint32_t kWhite = Opaque(255, 255, 255);
constexpr uint32_t kBody = Opaque(30, 34, 48);
constexpr uint32_t kEdge = Opaque(168, 136, 72);
constexpr uint32_t kEdgeShade = Opaque(92, 72, 40);
constexpr uint32_t kBevelLight = Opaque(120, 100, 64);
constexpr uint32_t kBevelDark = Opaque(12, 12, 18);
constexpr uint32_t kBandTop = Opaque(62, 50, 34);
constexpr uint32_t kBandBottom = Opaque(36, 32, 36);
constexpr uint32_t kEmblem = Opaque(232, 184, 48);
constexpr int kBandBottomRow = 40;  // the caption band ends just above the picture

bool InsideFrame(int x, int y) {
  return InsideRoundedRect(x, y, kFrameWidth, kFrameHeight, kFrameCornerRadius);
}

bool NearFrameEdge(int x, int y, int inset) {
  return NearRoundedEdge(x, y, kFrameWidth, kFrameHeight, kFrameCornerRadius, inset);
}

// Two-pixel bevel around the picture: light above and left, dark below and right; 0 elsewhere.
uint32_t BevelColour(int x, int y) {
  const bool across = x >= kPictureLeft - 2 && x < kPictureRight + 2;
  const bool down = y >= kPictureTop - 2 && y < kPictureBottom + 2;
  // The light sides are tested first, so they own the shared corners at top right and bottom left.
  // Zero can mean "no bevel" because opaque colours have a nonzero alpha.
  if (across && (y == kPictureTop - 2 || y == kPictureTop - 1)) return kBevelLight;
  if (down && (x == kPictureLeft - 2 || x == kPictureLeft - 1)) return kBevelLight;
  if (across && (y == kPictureBottom || y == kPictureBottom + 1)) return kBevelDark;
  if (down && (x == kPictureRight || x == kPictureRight + 1)) return kBevelDark;
  return 0;
}

// A small diamond at the caption band's left end.
bool OnEmblem(int x, int y) {
  const int dx = x - 36, dy = y - 22;
  // Covers x 28 to 44 and y 14 to 30, inside the caption band.
  return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= 8;
}

// The first matching test wins, so the order is the stacking order, outermost part first.
uint32_t FramePixel(int x, int y) {
  // Must precede the edge tests, which are also true outside the shape.
  if (!InsideFrame(x, y)) return kWhite;
  // The inset of 3 includes this ring, so testing 1 first leaves one shaded pixel outside and two
  // bronze ones within.
  if (NearFrameEdge(x, y, 1)) return kEdgeShade;
  if (NearFrameEdge(x, y, 3)) return kEdge;
  if (const uint32_t bevel = BevelColour(x, y)) return bevel;
  if (OnEmblem(x, y)) return kEmblem;
  // Row 20 is halfway: red goes from 62 to 36 and is 49 there.
  if (y < kBandBottomRow) return MixColours(kBandTop, kBandBottom, y, kBandBottomRow);
  if (y == kBandBottomRow) return kEdgeShade;
  return MixColours(kBody, Opaque(18, 20, 30), y, kFrameHeight);
}

// What a caption button shows on its face.
enum class Glyph { kClose, kMaximize, kMinimize };

bool OnGlyph(Glyph glyph, int x, int y, int width, int height) {
  // Margins that keep the glyph off the bevel. A 16 x 14 button leaves columns 4 to 11 and rows 3
  // to 10, a square of 8, so the cross's diagonals meet the corners exactly.
  const int left = 4, top = 3, right = width - 5, bottom = height - 4;
  if (x < left || x > right || y < top || y > bottom) return false;
  switch (glyph) {
    case Glyph::kClose:  // a cross corner to corner
      return x - left == y - top || x - left == bottom - y;
    case Glyph::kMaximize:  // a box with a heavy top
      return x == left || x == right || y == bottom || y <= top + 1;
    case Glyph::kMinimize:  // a bar at the bottom
      return y >= bottom - 1;
  }
  return false;
}

// A bevelled button face; pressed buttons are darker, their bevel turned and their glyph moved
// one pixel down and right.
Picture Button(Glyph glyph, int width, int height, bool pressed) {
  const uint32_t face = pressed ? Opaque(70, 56, 36) : Opaque(112, 90, 56);
  // Named for the raised button: light colours the top and left sides, dark the bottom and right.
  // Pressed, the values swap roles and the face looks sunken.
  const uint32_t light = pressed ? Opaque(40, 32, 22) : Opaque(214, 184, 120);
  const uint32_t dark = pressed ? Opaque(150, 124, 80) : Opaque(40, 32, 22);
  const uint32_t mark = pressed ? Opaque(250, 230, 170) : Opaque(255, 246, 214);
  const int shift = pressed ? 1 : 0;
  Picture button(width, height, face);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The top and left sides also take the corners they share with the other two.
      if (x == 0 || y == 0) {
        button.At(x, y) = light;
      } else if (x == width - 1 || y == height - 1) {
        // Subtracting the shift moves the glyph the other way: a pressed cross fills columns 5 to
        // 12 and rows 4 to 11, still inside the bevel.
        button.At(x, y) = dark;
      } else if (OnGlyph(glyph, x - shift, y - shift, width, height)) {
        button.At(x, y) = mark;
      }
    }
  return button;
}

}  // namespace

Picture MakeFrame() {
  Picture frame(kFrameWidth, kFrameHeight, kWhite);
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x) frame.At(x, y) = FramePixel(x, y);
  return frame;
}

Picture MakeFrameOutline() {
  Picture outline(kFrameWidth, kFrameHeight, kWhite);
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x)
      if (InsideFrame(x, y)) outline.At(x, y) = kBody;
  return outline;
}

Picture MakeCloseButton() { return Button(Glyph::kClose, 16, 14, false); }
Picture MakeCloseButtonPressed() { return Button(Glyph::kClose, 16, 14, true); }
Picture MakeMaximizeButton() { return Button(Glyph::kMaximize, 16, 14, false); }
Picture MakeMaximizeButtonPressed() { return Button(Glyph::kMaximize, 16, 14, true); }
Picture MakeMinimizeButton() { return Button(Glyph::kMinimize, 15, 14, false); }
// At this larger size the bar covers columns 5 to 14 and rows 12 and 13.
Picture MakeMinimizeButtonPressed() { return Button(Glyph::kMinimize, 18, 16, true); }
Picture MakeButtonHitSize() { return Picture(18, 16, Opaque(0, 0, 0)); }

}  // namespace mkart
