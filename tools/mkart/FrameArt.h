// The generators of the main window's skin: the frame picture (bitmap 231), its outline (232),
// the caption buttons' pictures (233-238) and the buttons' hit size (239).
#pragma once

#include "tools/mkart/Picture.h"

namespace mkart {

constexpr int kFrameWidth = 894;
constexpr int kFrameHeight = 678;
constexpr int kFrameCornerRadius = 16;
// The game picture inside the frame: 800 x 600 at (47, 43).
constexpr int kPictureLeft = 47;
constexpr int kPictureTop = 43;
constexpr int kPictureRight = kPictureLeft + 800;
constexpr int kPictureBottom = kPictureTop + 600;

// 894 x 678: a bronze-edged dark frame with a caption band and a bevel around the picture.
Picture MakeFrame();
// 894 x 678: white outside the frame's rounded rectangle, the frame's colour inside.
Picture MakeFrameOutline();
// The caption buttons, normal and pressed: close and maximize 16 x 14, minimize 15 x 14 and,
// pressed, 18 x 16.
Picture MakeCloseButton();
Picture MakeCloseButtonPressed();
Picture MakeMaximizeButton();
Picture MakeMaximizeButtonPressed();
Picture MakeMinimizeButton();
Picture MakeMinimizeButtonPressed();
// 18 x 16: only its size counts, the hit rectangle of every caption button.
Picture MakeButtonHitSize();

}  // namespace mkart
