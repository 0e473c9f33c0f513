// The real Easel.dll of the game folder, loaded once per test process, and small helpers to make
// and inspect its canvases and bitmaps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"

namespace easeltest {

// A path of the build tree as Wine sees it (Z: maps the Unix root).
std::string WindowsPath(const std::string& unixPath);

struct BitmapDeleter {
  void operator()(IBitmap* bitmap) const { bitmap->Release(); }
};
struct CanvasDeleter {
  void operator()(ICanvas* canvas) const { canvas->Release(); }
};
using BitmapPtr = std::unique_ptr<IBitmap, BitmapDeleter>;
using CanvasPtr = std::unique_ptr<ICanvas, CanvasDeleter>;

// A new canvas of Easel.dll without a surface; null when the module or its export is missing.
CanvasPtr NewCanvas();

// A new bitmap of Easel.dll, sized width x height (0 x 0: left empty); null when the module or
// its export is missing.
BitmapPtr NewBitmap(int32_t width = 0, int32_t height = 0);

// A canvas of Easel.dll with a surface of its own of width x height, every pixel fill.
class CanvasWithSurface {
 public:
  CanvasWithSurface(int32_t width, int32_t height, Colour565 fill);
  ICanvas* operator->() const { return m_Canvas.get(); }
  ICanvas* get() const { return m_Canvas.get(); }
  IBitmap* Surface() const { return m_Surface.get(); }
  bool Made() const { return m_Canvas != nullptr && m_Surface != nullptr; }
  Colour565 At(int32_t x, int32_t y) const { return m_Canvas->GetRowBits(y)[x]; }
  // Every pixel, row after row.
  std::vector<Colour565> Pixels() const;

 private:
  BitmapPtr m_Surface;  // declared first: the canvas goes before its surface
  CanvasPtr m_Canvas;
};

// Sets every pixel of bitmap (written through a canvas) to value(x, y).
template <class Value>
void Paint(IBitmap* bitmap, Value value) {
  CanvasPtr canvas = NewCanvas();
  canvas->AttachSurface(bitmap);
  for (int32_t y = 0; y < bitmap->GetHeight(); ++y)
    for (int32_t x = 0; x < bitmap->GetWidth(); ++x)
      canvas->GetRowBits(y)[x] = static_cast<Colour565>(value(x, y));
}

// Reads every pixel of bitmap through a canvas, row after row.
std::vector<Colour565> ReadPixels(IBitmap* bitmap);

}  // namespace easeltest
