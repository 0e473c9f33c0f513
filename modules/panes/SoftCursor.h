// The toolkit's cursor: a position and a fixed-size picture with its hot spot at the top left.
#pragma once

#include "sdk/XCursor.h"
#include "sdk/XCursorImage.h"

class SoftCursorImage final : public XCursorImage {
 public:
  int32_t GetWidth() override { return kSize; }
  int32_t GetHeight() override { return kSize; }

  static constexpr int32_t kSize = 32;
};

class SoftCursor final : public XCursor {
 public:
  void GetRect(RECT* rect) override;
  const POINT* GetHotSpot() override { return &m_HotSpot; }
  XCursorImage* GetImage() override { return &m_Image; }
  // The picture is drawn by the drawing implementation; nothing is drawn yet.
  void DrawOn(ICanvas*) override {}
  void SetPosition(int32_t x, int32_t y) override { m_Position = POINT{x, y}; }

 private:
  POINT m_Position{0, 0};
  POINT m_HotSpot{0, 0};
  SoftCursorImage m_Image;
};
