// Easel.dll: canvases and bitmaps of 16-bit 5-6-5 pixels in memory, drawn into with fills,
// keyed copies and GDI text, decoded from image files and shown through GDI.
#include <type_traits>

#include "modules/easel/Bitmap.h"
#include "modules/easel/Canvas.h"

extern "C" __declspec(dllexport) int32_t CreateICanvas(int32_t version, ICanvas** out, ILogbook*) {
  if (out == nullptr || version != 1) return 0;
  *out = new easel::CCanvas;
  return 1;
}

extern "C" __declspec(dllexport) int32_t CreateIBitmap(int32_t version, IBitmap** out, int32_t) {
  if (out == nullptr || version != 1) return 0;
  *out = new easel::CBitmap;
  return 1;
}

static_assert(std::is_same<decltype(&CreateICanvas), CreateICanvasFn>::value, "export");
static_assert(std::is_same<decltype(&CreateIBitmap), CreateIBitmapFn>::value, "export");
