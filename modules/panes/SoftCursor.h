// The toolkit's cursor: a position, the picture "Data\Pic\Cursor\Hand.tga" of the working
// directory (through the image cache) or, when that cannot be loaded, the built-in arrow. The
// hot spot is the picture's top-left pixel.
#pragma once

#include "sdk/XCursor.h"
#include "sdk/XCursorImage.h"

class IBitmap;

class SoftCursorImage final : public XCursorImage {
 public:
  int32_t GetWidth() override;
  int32_t GetHeight() override;

  // The loaded picture, or null for the built-in arrow.
  void Use(IBitmap* picture) { m_Picture = picture; }
  IBitmap* Picture() const { return m_Picture; }

 private:
  IBitmap* m_Picture = nullptr;
};

class SoftCursor final : public XCursor {
 public:
  void GetRect(RECT* rect) override;
  const POINT* GetHotSpot() override { return &m_HotSpot; }
  XCursorImage* GetImage() override;
  void DrawOn(ICanvas* canvas) override;
  void SetPosition(int32_t x, int32_t y) override { m_Position = POINT{x, y}; }

 private:
  // Asks the image cache for the picture of the current working directory.
  void Refresh();

  POINT m_Position{0, 0};
  POINT m_HotSpot{0, 0};
  SoftCursorImage m_Image;
};
