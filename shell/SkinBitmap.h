// The skins' bitmap resources as 32-bit top-down DIB sections, the form in which the window
// outlines are scanned and the frame picture reaches the screen without a conversion.
#pragma once

#include <windows.h>

#include <cstddef>

// Bitmap resource id of module as a 32-bit top-down DIB section holding the resource's pixels;
// a resource in another form (a palette, bit fields, compression) as LoadBitmapA makes it.
// Null when the module has no such bitmap. The caller owns the bitmap.
HBITMAP LoadSkinBitmap(HINSTANCE module, int id);

// The same from a packed DIB of size bytes (its header, colour table and pixels, as a bitmap
// resource holds it). Null unless it is an uncompressed 24- or 32-bit DIB that fits in size.
HBITMAP DibSectionFromPackedDib(const void* packed, size_t size);

// An empty 32-bit top-down DIB section of width x height for dc (may be null), its pixels at
// *bits; null when the system cannot make it. The caller owns the bitmap.
HBITMAP CreateTopDownSection(HDC dc, LONG width, LONG height, void** bits);
