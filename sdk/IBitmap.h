// A bitmap of the Easel module: width x height 16-bit 5-6-5 pixels in memory. Also what the
// window toolkit's image loader hands out. Ends through its Release.
#pragma once

#include <cstdint>

#include "sdk/Colour565.h"

class ICanvas;
class ITTFont;

class IBitmap {
 public:
  // Called by the owner: (re)allocates the pixels, all black. Sizes below 1, or of more than
  // 16M pixels, leave it empty.
  virtual void SetSize(int32_t width, int32_t height) = 0;
  virtual int32_t GetWidth() = 0;
  virtual int32_t GetHeight() = 0;
  // Draws this bitmap onto canvas with its top-left corner at (x, y), as the canvas's
  // BlitBitmap does; mode 4 (the only one the game uses) skips the colour key.
  virtual void DrawOnto(ICanvas* canvas, int32_t x, int32_t y, int32_t mode) = 0;
  // Copies width x height pixels of source starting at (sourceX, sourceY) to (x, y) of this
  // bitmap, clipped to both; reserved is 0.
  virtual void CopyFrom(int32_t x, int32_t y, int32_t width, int32_t height, IBitmap* source,
                        int32_t sourceX, int32_t sourceY, int32_t reserved) = 0;
  // Decodes the memory image of an image file (BMP, TGA or PNG; size bytes at data, owned by
  // the caller) into this bitmap, resizing it; pixels less than half opaque become the colour
  // key. Nonzero when the image was understood; otherwise the bitmap is left as it was.
  virtual int32_t LoadFromFileImage(const void* data, uint32_t size) = 0;
  // Called once by whoever created the bitmap; the object is gone afterwards.
  virtual void Release() = 0;
  // Draws text (CP936) with a toolkit font at (x, y) in colour; flag 1 (the game's) adds a black
  // shadow one pixel to the lower right, 0 draws the text alone.
  virtual void DrawTextWithFont(ITTFont* font, int32_t x, int32_t y, const char* text,
                                Colour565 colour, int32_t flag) = 0;

 protected:
  ~IBitmap() = default;
};

constexpr int32_t kTextShadowed = 1;

// Export of Easel.dll: CreateIBitmap(1, out bitmap, 0) -> nonzero on success; caller owns it.
using CreateIBitmapFn = int32_t (*)(int32_t version, IBitmap** out, int32_t reserved);
