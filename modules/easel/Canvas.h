// The module's canvas: draws into the bitmap attached to it, with a 12-pixel font of its own
// for DrawText, and presents it through a presenter of its own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "modules/easel/Presenter.h"
#include "modules/easel/TextRenderer.h"
#include "sdk/ICanvas.h"

namespace easel {

class CBitmap;

class CCanvas final : public ICanvas {
 public:
  CCanvas() = default;
  CCanvas(const CCanvas&) = delete;
  CCanvas& operator=(const CCanvas&) = delete;

  int32_t GetWidth() override;
  int32_t GetHeight() override;
  void DrawText(int32_t x, int32_t y, const char* text, Colour565 colour) override;
  void BlitBitmap(int32_t x, int32_t y, IBitmap* bitmap, int32_t mode) override;
  void FillRect(const RECT* rect, Colour565 colour, int32_t mode, int32_t alpha) override;
  uint16_t* GetRowBits(int32_t row) override;
  void Release() override;
  void AttachSurface(IBitmap* bitmap) override;
  IBitmap* GetSurface() override;
  void CopyToDC(HDC dc, int32_t x, int32_t y, int32_t sourceX, int32_t sourceY, int32_t width,
                int32_t height) override;
  void Clear() override;

 private:
  ~CCanvas();
  // The canvas's own font, made on the first DrawText; null when GDI has none to give.
  HFONT OwnFont();

  CBitmap* m_Surface = nullptr;  // owned by whoever attached it
  HFONT m_Font = nullptr;
  CTextRenderer m_TextRenderer;
  CPresenter m_Presenter;  // the canvas's pixels as the display shows them, kept between frames
};

}  // namespace easel
