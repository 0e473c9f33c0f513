// The generators of the game's art, each a picture of fixed size.
#pragma once

#include "tools/mkart/Picture.h"

namespace mkart {

// The program's icon (resource 224): 32 x 32, a gold diamond on deep blue.
Picture MakeIcon();
// The chat window's shape mask (bitmap 243): 286 x 569, white outside the rounded panel, the
// panel's dark colour inside.
Picture MakeChatMask();
// The chat window's background (Data\Pic\Chat\ChatBk.bmp): the panel with a gold border, a title
// band at the top and faint separators between the three panes.
Picture MakeChatBackground();
// The hand cursor (Data\Pic\Cursor\Hand.tga): 32 x 32, an outlined arrow pointing up-left with
// its tip at (1, 1), transparent around it.
Picture MakeHandCursor();
// The flags overlay (Data\res\flags.bmp): 800 x 600 of the key colour with six small pennants on
// poles, drawn over the map when the flag layer is shown.
Picture MakeFlagsOverlay();

}  // namespace mkart
