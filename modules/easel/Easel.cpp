// Easel.dll stand-in: canvases and bitmaps as 16-bit 5-6-5 pixels in memory. Sizes, surfaces,
// rows, clearing and pixel copies work; drawing text and decoding image files come with the
// drawing implementation (they draw nothing and load nothing yet).
#include <windows.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "modules/common/StandIn.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"

namespace {

// Pixels lie row after row without padding, so the width doubles as the row stride in Row.
class CBitmap final : public IBitmap {
 public:
  void SetSize(int32_t width, int32_t height) override {
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    // A size such as 5 x 0 becomes 0 x 0, so width and height are either both positive or both
    // zero.
    if (m_Width == 0 || m_Height == 0) m_Width = m_Height = 0;
    // Clears the picture on every call, and may reallocate, which invalidates pointers obtained
    // from Row.
    m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height, 0);
  }
  int32_t GetWidth() override { return m_Width; }
  int32_t GetHeight() override { return m_Height; }
  // Hands the work to the canvas, whose BlitBitmap calls CopyFrom on its attached surface with
  // this bitmap as the source.
  void DrawOnto(ICanvas* canvas, int32_t x, int32_t y, int32_t mode) override {
    if (canvas != nullptr) canvas->BlitBitmap(x, y, this, mode);
  }
  void CopyFrom(int32_t x, int32_t y, int32_t width, int32_t height, IBitmap* source,
                int32_t sourceX, int32_t sourceY, int32_t) override;
  int32_t LoadFromFileImage(const void*, uint32_t) override { return 0; }
  // Requires an object made with new, as CreateIBitmap does; the pointer is dead afterwards.
  void Release() override { delete this; }
  void DrawTextWithFont(ITTFont*, int32_t, int32_t, const char*, Colour565, int32_t) override {}

  uint16_t* Row(int32_t row) {
    // The null for rows outside the picture is what CopyFrom relies on to clip vertically.
    return row >= 0 && row < m_Height ? &m_Pixels[static_cast<size_t>(row) * m_Width] : nullptr;
  }

 private:
  int32_t m_Width = 0;
  int32_t m_Height = 0;
  std::vector<uint16_t> m_Pixels;
};

// Copies pixels between bitmaps of this module (others are not readable), clipped to both.
void CBitmap::CopyFrom(int32_t x, int32_t y, int32_t width, int32_t height, IBitmap* source,
                       int32_t sourceX, int32_t sourceY, int32_t) {
  // The cast is unchecked, so source must be a bitmap of this class; a null one stays null and is
  // caught below.
  auto* from = static_cast<CBitmap*>(source);
  if (from == nullptr) return;
  for (int32_t row = 0; row < height; ++row) {
    uint16_t* target = Row(y + row);
    uint16_t* origin = from->Row(sourceY + row);
    // A row missing on either side is skipped while the loop goes on, since later rows may lie
    // inside both bitmaps.
    if (target == nullptr || origin == nullptr) continue;
    for (int32_t column = 0; column < width; ++column) {
      const int32_t tx = x + column;
      const int32_t sx = sourceX + column;
      // Clips column by column: x = -2 with width 5 on a 4-wide target writes columns 0 to 2,
      // taken from sourceX + 2 onwards.
      if (tx >= 0 && tx < m_Width && sx >= 0 && sx < from->GetWidth()) target[tx] = origin[sx];
    }
  }
}

// Holds no pixels itself: sizes, rows, blits and clearing all act on the attached bitmap, and
// without one they report 0 or null or do nothing.
class CCanvas final : public ICanvas {
 public:
  int32_t GetWidth() override { return m_Surface != nullptr ? m_Surface->GetWidth() : 0; }
  int32_t GetHeight() override { return m_Surface != nullptr ? m_Surface->GetHeight() : 0; }
  void DrawText(int32_t, int32_t, const char*, Colour565) override {}
  void BlitBitmap(int32_t x, int32_t y, IBitmap* bitmap, int32_t) override {
    // The null test on bitmap comes before its size is read for the arguments below.
    if (m_Surface != nullptr && bitmap != nullptr)
      m_Surface->CopyFrom(x, y, bitmap->GetWidth(), bitmap->GetHeight(), bitmap, 0, 0, 0);
  }
  void FillRect(const RECT*, Colour565, int32_t, int32_t) override {}
  uint16_t* GetRowBits(int32_t row) override {
    return m_Surface != nullptr ? m_Surface->Row(row) : nullptr;
  }
  void Release() override { delete this; }
  // Ownership stays with the caller, since Release deletes only the canvas. Detach with null, or
  // attach another bitmap, before releasing the current one.
  void AttachSurface(IBitmap* bitmap) override { m_Surface = static_cast<CBitmap*>(bitmap); }
  IBitmap* GetSurface() override { return m_Surface; }
  void CopyToDC(HDC, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void Clear() override {
    // A missing surface gives height 0, which keeps the loop from dereferencing null. Rows have no
    // padding, so this zeroes the whole vector.
    for (int32_t row = 0; row < GetHeight(); ++row)
      std::fill_n(m_Surface->Row(row), m_Surface->GetWidth(), 0);
  }

 private:
  CBitmap* m_Surface = nullptr;
};

}  // namespace

// Only interface version 1 is accepted; any other returns 0 and leaves *out as it was. The canvas
// starts without a surface, so AttachSurface must come before drawing.
extern "C" __declspec(dllexport) int32_t CreateICanvas(int32_t version, ICanvas** out, ILogbook*) {
  if (out == nullptr || version != 1) return 0;
  *out = new CCanvas;
  return 1;
}

// Follows the same version rule. The new bitmap is 0 x 0 and has no rows until SetSize is called;
// the caller ends its life with Release.
extern "C" __declspec(dllexport) int32_t CreateIBitmap(int32_t version, IBitmap** out, int32_t) {
  if (out == nullptr || version != 1) return 0;
  *out = new CBitmap;
  return 1;
}

// Callers use these exports through the function types of the sdk headers, so a parameter or
// return type that drifts from them stops the build here.
static_assert(std::is_same<decltype(&CreateICanvas), CreateICanvasFn>::value, "export");
static_assert(std::is_same<decltype(&CreateIBitmap), CreateIBitmapFn>::value, "export");
