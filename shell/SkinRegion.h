// Window outlines cut from bitmaps: the main window's frame and the independent chat window.
#pragma once

#include <windows.h>

// Builds the region of every pixel of bitmap that lies outside the key colour's range (per
// channel from the key's value to the key's value plus the tolerance's, capped at 255). The
// caller owns the region. Null when bitmap is null or the drawing objects cannot be made.
HRGN CreateRegionFromBitmap(HBITMAP bitmap, COLORREF key, COLORREF tolerance);
