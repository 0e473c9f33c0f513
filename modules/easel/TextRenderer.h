// Draws CP936 text onto a bitmap through GDI: the text is rendered white on black into a 32-bit
// DIB section of its own, and every pixel that the glyphs cover at least half is set to the
// text colour in the bitmap. The DC and the DIB section are made on the first use, grown when a
// larger text needs it, and freed with the renderer, so drawing costs no GDI objects per call.
#pragma once

#include <windows.h>

#include <cstdint>

#include "sdk/Colour565.h"

namespace easel {

class CBitmap;

class CTextRenderer {
 public:
  CTextRenderer() = default;
  ~CTextRenderer();
  CTextRenderer(const CTextRenderer&) = delete;
  CTextRenderer& operator=(const CTextRenderer&) = delete;

  // Draws text with font (owned by the caller) with its top-left corner at (x, y) of target,
  // clipped to target; the pixels between the glyphs are left as they are.
  void Draw(HFONT font, const char* text, int32_t x, int32_t y, Colour565 colour,
            CBitmap& target);

 private:
  // Makes the memory DC with the text settings; false when GDI refuses.
  bool MakeDc();
  // Makes the DC's DIB section at least width x height; false when GDI refuses.
  bool Reserve(int32_t width, int32_t height);
  void CopyGlyphs(CBitmap& target, int32_t left, int32_t top, int32_t width, int32_t height,
                  Colour565 colour) const;

  HDC m_Dc = nullptr;
  HBITMAP m_Dib = nullptr;
  HGDIOBJ m_FirstBitmap = nullptr;  // the DC's own bitmap, selected back before freeing
  uint32_t* m_Bits = nullptr;
  int32_t m_Width = 0;
  int32_t m_Height = 0;
};

}  // namespace easel
