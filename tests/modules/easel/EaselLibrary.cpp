/*
 * Creates canvases and bitmaps through factories looked up by name in Easel.dll and hands them out
 * in pointers that call Release. A missing module or export, or a factory returning 0, gives null,
 * which callers test for, with Made in the case of a canvas and its surface. Pixels are reached by
 * attaching a bitmap to a canvas and then going through its rows.
 */
#include "EaselLibrary.h"

namespace easeltest {

namespace {

// The module handle is a static of each instantiation, so it is looked up once per function type
// and is not freed here.
template <class Fn>
Fn Export(const char* name) {
  static HMODULE module = LoadLibraryA((WindowsPath(ZO_DIST_DIR) + "\\Easel.dll").c_str());
  return module != nullptr
             ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)))
             : nullptr;
}

}  // namespace

std::string WindowsPath(const std::string& unixPath) {
  std::string path = "Z:" + unixPath;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

BitmapPtr NewBitmap(int32_t width, int32_t height) {
  auto create = Export<CreateIBitmapFn>("CreateIBitmap");
  IBitmap* bitmap = nullptr;
  if (create == nullptr || create(1, &bitmap, 0) == 0) return nullptr;
  if (width > 0 && height > 0) bitmap->SetSize(width, height);
  return BitmapPtr(bitmap);
}

CanvasPtr NewCanvas() {
  auto create = Export<CreateICanvasFn>("CreateICanvas");
  ICanvas* canvas = nullptr;
  if (create == nullptr || create(1, &canvas, nullptr) == 0) return nullptr;
  return CanvasPtr(canvas);
}

CanvasWithSurface::CanvasWithSurface(int32_t width, int32_t height, Colour565 fill)
    : m_Surface(NewBitmap(width, height)), m_Canvas(NewCanvas()) {
  if (!Made()) return;
  m_Canvas->AttachSurface(m_Surface.get());
  const RECT all{0, 0, width, height};
  m_Canvas->FillRect(&all, fill, 0, 255);
}

std::vector<Colour565> CanvasWithSurface::Pixels() const { return ReadPixels(m_Surface.get()); }

std::vector<Colour565> ReadPixels(IBitmap* bitmap) {
  CanvasPtr canvas = NewCanvas();
  canvas->AttachSurface(bitmap);
  std::vector<Colour565> pixels;
  for (int32_t y = 0; y < bitmap->GetHeight(); ++y)
    pixels.insert(pixels.end(), canvas->GetRowBits(y), canvas->GetRowBits(y) + bitmap->GetWidth());
  return pixels;
}

}  // namespace easeltest
