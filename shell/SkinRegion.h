// Window outlines cut from bitmaps: the main window's frame and the independent chat window.
#pragma once

#include <windows.h>

// Builds the region of every pixel of bitmap that lies outside the key colour's range (per
// channel from the key's value to the key's value plus the tolerance's, capped at 255). The
// caller owns the region. Null when bitmap is null or the drawing objects cannot be made.
HRGN CreateRegionFromBitmap(HBITMAP bitmap, COLORREF key, COLORREF tolerance);
// Makes region (null: none, the window stays as it is) window's outline; the window owns it then.
// Selecting it once into a window context makes the first paint use the outline too.
void SetWindowOutline(HWND window, HRGN region);
