// The module's bitmap: width x height 16-bit 5-6-5 pixels in memory, rows padded to an even
// number of pixels (4-byte rows, as device-independent bitmaps of GDI require).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/IBitmap.h"

namespace easel {

class CTextRenderer;

class CBitmap final : public IBitmap {
 public:
  CBitmap();
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  void SetSize(int32_t width, int32_t height) override;
  int32_t GetWidth() override { return m_Width; }
  int32_t GetHeight() override { return m_Height; }
  void DrawOnto(ICanvas* canvas, int32_t x, int32_t y, int32_t mode) override;
  void CopyFrom(int32_t x, int32_t y, int32_t width, int32_t height, IBitmap* source,
                int32_t sourceX, int32_t sourceY, int32_t reserved) override;
  int32_t LoadFromFileImage(const void* data, uint32_t size) override;
  void Release() override;
  void DrawTextWithFont(ITTFont* font, int32_t x, int32_t y, const char* text, Colour565 colour,
                        int32_t flag) override;

  // Row's first pixel; null outside 0..height-1.
  uint16_t* Row(int32_t row);
  // Pixels from one row's start to the next.
  int32_t Pitch() const { return m_Pitch; }
  // Takes over width x height pixels given row after row without padding (a decoded image).
  void Adopt(int32_t width, int32_t height, const std::vector<uint16_t>& pixels);

 private:
  ~CBitmap();

  int32_t m_Width = 0;
  int32_t m_Height = 0;
  int32_t m_Pitch = 0;
  std::vector<uint16_t> m_Pixels;
  std::unique_ptr<CTextRenderer> m_TextRenderer;  // made by the first DrawTextWithFont
};

// Every bitmap an Easel canvas or bitmap is handed is one of this module's (all bitmaps of the
// process come from Easel.dll); this gives access to its pixels.
inline CBitmap* AsEaselBitmap(IBitmap* bitmap) { return static_cast<CBitmap*>(bitmap); }

}  // namespace easel
