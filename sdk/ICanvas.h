// A drawing surface of the Easel module: draws into the bitmap attached to it. The game's
// canvases are 800 x 600. Ends through its Release (which leaves the attached bitmap alone).
#pragma once

#include <windows.h>  // HDC, RECT; also fixes DrawText to its ANSI name in every user

#include <cstdint>

#include "sdk/Colour565.h"

class IBitmap;

class ICanvas {
 public:
  // Size of the attached surface in pixels; 0 without one.
  virtual int32_t GetWidth() = 0;
  virtual int32_t GetHeight() = 0;
  // Draws text (CP936) at (x, y) in colour with the canvas's own font.
  virtual void DrawText(int32_t x, int32_t y, const char* text, Colour565 colour) = 0;
  // Draws bitmap with its top-left corner at (x, y), clipped; mode 4 skips the pixels of the
  // colour key (magenta, 0xF81F), other modes copy every pixel.
  virtual void BlitBitmap(int32_t x, int32_t y, IBitmap* bitmap, int32_t mode) = 0;
  // Fills rect (left, top, right, bottom) with colour; mode 0 plain, 3 blended by alpha 0-255.
  virtual void FillRect(const RECT* rect, Colour565 colour, int32_t mode, int32_t alpha) = 0;
  // Address of row's width 16-bit pixels in the surface; null outside 0..height-1.
  virtual uint16_t* GetRowBits(int32_t row) = 0;
  // Called once by whoever created the canvas; the object is gone afterwards.
  virtual void Release() = 0;
  // Makes bitmap (owned by the caller) the surface drawn into from now on; null detaches.
  virtual void AttachSurface(IBitmap* bitmap) = 0;
  // The attached bitmap or null.
  virtual IBitmap* GetSurface() = 0;
  // Copies the source rectangle (sourceX, sourceY, width, height) of the surface to (x, y) of dc.
  virtual void CopyToDC(HDC dc, int32_t x, int32_t y, int32_t sourceX, int32_t sourceY,
                        int32_t width, int32_t height) = 0;
  // Fills the whole surface with black.
  virtual void Clear() = 0;

 protected:
  ~ICanvas() = default;
};

class ILogbook;

// Export of Easel.dll: CreateICanvas(1, out canvas, trace service) -> nonzero on success; the
// caller owns the canvas.
using CreateICanvasFn = int32_t (*)(int32_t version, ICanvas** out, ILogbook* trace);
