/*
 * Turns drawing calls into clipped pixel work on the attached bitmap. Blits and fills first pass
 * through ClipCopy or ClipRect, and only the part that remains reaches CopyPixels or FillArea.
 * Text goes to the canvas's renderer with a font created on demand, and CopyToDC hands the visible
 * part to the presenter. Without an attached surface, sizes read as 0 and drawing does nothing.
 */
#include "modules/easel/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "modules/easel/Bitmap.h"
#include "modules/easel/Clip.h"
#include "modules/easel/PixelOps.h"
#include "modules/easel/Presenter.h"

namespace easel {

namespace {

// A CJK face at a 12-pixel character height; its character set makes GDI read the text as code
// page 936 whatever the system's code page is.
constexpr int kFontHeight = 12;
constexpr const char* kFontFace = "宋体";

}  // namespace

// Only the font is freed by hand; the attached bitmap is left alone because the canvas does not
// own it.
CCanvas::~CCanvas() {
  if (m_Font != nullptr) DeleteObject(m_Font);
}

int32_t CCanvas::GetWidth() { return m_Surface != nullptr ? m_Surface->GetWidth() : 0; }

int32_t CCanvas::GetHeight() { return m_Surface != nullptr ? m_Surface->GetHeight() : 0; }

HFONT CCanvas::OwnFont() {
  // A failed creation leaves m_Font null, so the next DrawText tries again. The negative height
  // asks GDI for 12-pixel characters, where a positive one would mean the whole cell including its
  // leading.
  if (m_Font == nullptr)
    m_Font = CreateFontA(-kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                         DEFAULT_PITCH, kFontFace);
  return m_Font;
}

void CCanvas::DrawText(int32_t x, int32_t y, const char* text, Colour565 colour) {
  if (m_Surface != nullptr) m_TextRenderer.Draw(OwnFont(), text, x, y, colour, *m_Surface);
}

void CCanvas::BlitBitmap(int32_t x, int32_t y, IBitmap* bitmap, int32_t mode) {
  CBitmap* source = AsEaselBitmap(bitmap);
  CopyArea clipped;
  // The whole source is offered at (x, y). ClipCopy trims it to both bitmaps, and CopyPixels
  // depends on that because it does no bounds checks.
  if (m_Surface != nullptr && source != nullptr &&
      ClipCopy(CopyArea{x, y, 0, 0, source->GetWidth(), source->GetHeight()},
               m_Surface->GetWidth(), m_Surface->GetHeight(), source->GetWidth(),
               source->GetHeight(), clipped))
    CopyPixels(*m_Surface, *source, clipped, mode == kCopyKeyed);
}

void CCanvas::FillRect(const RECT* rect, Colour565 colour, int32_t mode, int32_t alpha) {
  Area clipped;
  // Right and bottom are exclusive: left 2 and right 5 fill columns 2, 3 and 4.
  if (m_Surface != nullptr && rect != nullptr &&
      ClipRect(rect->left, rect->top, rect->right, rect->bottom, m_Surface->GetWidth(),
               m_Surface->GetHeight(), clipped))
    FillArea(*m_Surface, clipped, colour, mode, alpha);
}

// The pointer is valid only until the surface is resized, loaded anew or released.
uint16_t* CCanvas::GetRowBits(int32_t row) {
  return m_Surface != nullptr ? m_Surface->Row(row) : nullptr;
}

void CCanvas::Release() { delete this; }

// Null detaches. The bitmap must outlive its attachment, since the canvas keeps just the plain
// pointer.
void CCanvas::AttachSurface(IBitmap* bitmap) { m_Surface = AsEaselBitmap(bitmap); }

IBitmap* CCanvas::GetSurface() { return m_Surface; }

void CCanvas::CopyToDC(HDC dc, int32_t x, int32_t y, int32_t sourceX, int32_t sourceY,
                       int32_t width, int32_t height) {
  CopyArea clipped;
  // The INT32_MAX target size leaves the source surface as the effective limit, as the size of the
  // device context is not consulted here.
  if (dc == nullptr || m_Surface == nullptr ||
      !ClipCopy(CopyArea{0, 0, sourceX, sourceY, width, height}, INT32_MAX, INT32_MAX,
                m_Surface->GetWidth(), m_Surface->GetHeight(), clipped))
    return;
  // Source pixels cut off at the left or top move the destination as well.
  const int32_t targetX = x + (clipped.sourceX - sourceX);
  // With sourceY -3 and y 10, clipping starts at source row 0, so the picture begins at 13 and
  // keeps its alignment.
  const int32_t targetY = y + (clipped.sourceY - sourceY);
  m_Presenter.Present(dc, *m_Surface,
                      CopyArea{targetX, targetY, clipped.sourceX, clipped.sourceY, clipped.width,
                               clipped.height});
}

void CCanvas::Clear() {
  // Without a surface GetHeight is 0, so m_Surface is never dereferenced. Only the visible width
  // is filled, not the padding pixel of an odd-width row.
  for (int32_t row = 0; row < GetHeight(); ++row) FillRow(m_Surface->Row(row), GetWidth(), 0);
}

}  // namespace easel
