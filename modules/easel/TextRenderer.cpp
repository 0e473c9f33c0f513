#include "modules/easel/TextRenderer.h"

#include <algorithm>
#include <cstring>

#include "modules/easel/Bitmap.h"
#include "modules/easel/Clip.h"

namespace easel {

namespace {

// A rendered pixel belongs to a glyph when its green channel is at least half lit (the text is
// drawn white, so every channel carries the coverage).
constexpr uint32_t kCoveredGreen = 0x80;

}  // namespace

CTextRenderer::~CTextRenderer() {
  if (m_Dc != nullptr) {
    if (m_FirstBitmap != nullptr) SelectObject(m_Dc, m_FirstBitmap);
    DeleteDC(m_Dc);
  }
  if (m_Dib != nullptr) DeleteObject(m_Dib);
}

bool CTextRenderer::MakeDc() {
  if (m_Dc != nullptr) return true;
  m_Dc = CreateCompatibleDC(nullptr);
  if (m_Dc == nullptr) return false;
  SetBkMode(m_Dc, TRANSPARENT);
  SetTextColor(m_Dc, RGB(255, 255, 255));
  SetTextAlign(m_Dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  return true;
}

bool CTextRenderer::Reserve(int32_t width, int32_t height) {
  if (m_Dib != nullptr && width <= m_Width && height <= m_Height) return true;
  width = std::max(width, m_Width);
  height = std::max(height, m_Height);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(m_Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib == nullptr) return false;
  HGDIOBJ previous = SelectObject(m_Dc, dib);
  if (m_FirstBitmap == nullptr) m_FirstBitmap = previous;
  if (m_Dib != nullptr) DeleteObject(m_Dib);
  m_Dib = dib;
  m_Bits = static_cast<uint32_t*>(bits);
  m_Width = width;
  m_Height = height;
  return true;
}

void CTextRenderer::Draw(HFONT font, const char* text, int32_t x, int32_t y, Colour565 colour,
                         CBitmap& target) {
  if (font == nullptr || text == nullptr || text[0] == '\0') return;
  const int length = static_cast<int>(std::strlen(text));
  if (!MakeDc()) return;
  HGDIOBJ previousFont = SelectObject(m_Dc, font);
  SIZE extent{};
  Area visible;
  // Only the part of the text box that lies on the bitmap is rendered.
  if (GetTextExtentPoint32A(m_Dc, text, length, &extent) &&
      ClipRect(int64_t{x}, int64_t{y}, int64_t{x} + extent.cx, int64_t{y} + extent.cy,
               target.GetWidth(), target.GetHeight(), visible) &&
      Reserve(visible.width, visible.height)) {
    for (int32_t row = 0; row < visible.height; ++row)
      std::memset(m_Bits + static_cast<size_t>(row) * m_Width, 0,
                  sizeof(uint32_t) * visible.width);
    const RECT clip{0, 0, visible.width, visible.height};
    ExtTextOutA(m_Dc, x - visible.x, y - visible.y, ETO_CLIPPED, &clip, text,
                static_cast<UINT>(length), nullptr);
    GdiFlush();
    CopyGlyphs(target, visible.x, visible.y, visible.width, visible.height, colour);
  }
  SelectObject(m_Dc, previousFont);
}

void CTextRenderer::CopyGlyphs(CBitmap& target, int32_t left, int32_t top, int32_t width,
                               int32_t height, Colour565 colour) const {
  for (int32_t row = 0; row < height; ++row) {
    const uint32_t* rendered = m_Bits + static_cast<size_t>(row) * m_Width;
    uint16_t* pixels = target.Row(top + row) + left;
    for (int32_t column = 0; column < width; ++column)
      if (((rendered[column] >> 8) & 0xFF) >= kCoveredGreen) pixels[column] = colour;
  }
}

}  // namespace easel
