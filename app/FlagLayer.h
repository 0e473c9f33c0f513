// The flag-layer command on the map view: layer 1 flips, layer 2 (the flags, and the statistics
// panel of the frame while it is shown) is hidden when shown and shown with the flags bitmap
// otherwise.
#pragma once

class IBitmap;
class ITerrainView;

// Called by the flag-layer command with the current map view and the game's flags bitmap (the
// caller's; may be null).
void ToggleFlagLayer(ITerrainView& view, IBitmap* flags);
