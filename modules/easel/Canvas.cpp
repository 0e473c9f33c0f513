#include "modules/easel/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "modules/easel/Bitmap.h"
#include "modules/easel/Clip.h"
#include "modules/easel/PixelOps.h"

namespace easel {

namespace {

// A CJK face at a 12-pixel character height; its character set makes GDI read the text as code
// page 936 whatever the system's code page is.
constexpr int kFontHeight = 12;
constexpr const char* kFontFace = "宋体";

// The header of a 5-6-5 surface handed to GDI: top-down rows of the surface's pitch.
struct Bitmap565Info {
  BITMAPINFOHEADER header;
  DWORD masks[3];
};
static_assert(sizeof(Bitmap565Info) == 40 + 12, "header then the three channel masks");
static_assert(offsetof(Bitmap565Info, masks) == sizeof(BITMAPINFOHEADER), "masks follow");

}  // namespace

CCanvas::~CCanvas() {
  if (m_Font != nullptr) DeleteObject(m_Font);
}

int32_t CCanvas::GetWidth() { return m_Surface != nullptr ? m_Surface->GetWidth() : 0; }

int32_t CCanvas::GetHeight() { return m_Surface != nullptr ? m_Surface->GetHeight() : 0; }

HFONT CCanvas::OwnFont() {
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
  if (m_Surface != nullptr && source != nullptr &&
      ClipCopy(CopyArea{x, y, 0, 0, source->GetWidth(), source->GetHeight()},
               m_Surface->GetWidth(), m_Surface->GetHeight(), source->GetWidth(),
               source->GetHeight(), clipped))
    CopyPixels(*m_Surface, *source, clipped, mode == kCopyKeyed);
}

void CCanvas::FillRect(const RECT* rect, Colour565 colour, int32_t mode, int32_t alpha) {
  Area clipped;
  if (m_Surface != nullptr && rect != nullptr &&
      ClipRect(rect->left, rect->top, rect->right, rect->bottom, m_Surface->GetWidth(),
               m_Surface->GetHeight(), clipped))
    FillArea(*m_Surface, clipped, colour, mode, alpha);
}

uint16_t* CCanvas::GetRowBits(int32_t row) {
  return m_Surface != nullptr ? m_Surface->Row(row) : nullptr;
}

void CCanvas::Release() { delete this; }

void CCanvas::AttachSurface(IBitmap* bitmap) { m_Surface = AsEaselBitmap(bitmap); }

IBitmap* CCanvas::GetSurface() { return m_Surface; }

void CCanvas::CopyToDC(HDC dc, int32_t x, int32_t y, int32_t sourceX, int32_t sourceY,
                       int32_t width, int32_t height) {
  CopyArea clipped;
  if (dc == nullptr || m_Surface == nullptr ||
      !ClipCopy(CopyArea{0, 0, sourceX, sourceY, width, height}, INT32_MAX, INT32_MAX,
                m_Surface->GetWidth(), m_Surface->GetHeight(), clipped))
    return;
  // Source pixels cut off at the left or top move the destination as well.
  const int32_t targetX = x + (clipped.sourceX - sourceX);
  const int32_t targetY = y + (clipped.sourceY - sourceY);
  Bitmap565Info info{};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = m_Surface->Pitch();
  info.header.biHeight = -clipped.height;  // top-down, starting at the first copied row
  info.header.biPlanes = 1;
  info.header.biBitCount = 16;
  info.header.biCompression = BI_BITFIELDS;
  info.masks[0] = 0xF800;
  info.masks[1] = 0x07E0;
  info.masks[2] = 0x001F;
  SetDIBitsToDevice(dc, targetX, targetY, static_cast<DWORD>(clipped.width),
                    static_cast<DWORD>(clipped.height), clipped.sourceX, 0, 0,
                    static_cast<UINT>(clipped.height), m_Surface->Row(clipped.sourceY),
                    reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
}

void CCanvas::Clear() {
  for (int32_t row = 0; row < GetHeight(); ++row) FillRow(m_Surface->Row(row), GetWidth(), 0);
}

}  // namespace easel
