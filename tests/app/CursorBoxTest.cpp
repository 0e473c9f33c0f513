// The software cursor's box and its drawing paths, on a toolkit cursor of the test's own.
#include "shell/CursorDrawer.h"

#include <gtest/gtest.h>

#include "sdk/XCursor.h"
#include "sdk/XCursorImage.h"

namespace {

class FakeImage final : public XCursorImage {
 public:
  FakeImage(int32_t width, int32_t height) : m_Width(width), m_Height(height) {}
  int32_t GetWidth() override { return m_Width; }
  int32_t GetHeight() override { return m_Height; }

 private:
  int32_t m_Width;
  int32_t m_Height;
};

class FakeCursor final : public XCursor {
 public:
  FakeCursor(XCursorImage* image, POINT hotSpot) : m_Image(image), m_HotSpot(hotSpot) {}
  void GetRect(RECT* rect) override { *rect = RECT{m_At.x, m_At.y, m_At.x + 1, m_At.y + 1}; }
  const POINT* GetHotSpot() override { return &m_HotSpot; }
  XCursorImage* GetImage() override { return m_Image; }
  void DrawOn(ICanvas*) override {}
  void SetPosition(int32_t x, int32_t y) override { m_At = POINT{x, y}; }

 private:
  XCursorImage* m_Image;
  POINT m_HotSpot;
  POINT m_At{0, 0};
};

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(CursorBox, CoversTheImageDrawnFromTheHotSpotAndClipsToThePicture) {
  FakeImage image(32, 20);
  FakeImage wide(40, 40);
  struct Case {
    XCursorImage* image;
    POINT hotSpot;
    POINT at;
    RECT box;
  };
  const Case cases[] = {
      // the image drawn from (400 - 3, 300 - 5), one pixel more around it: 396, 294, + 34, + 22
      {&image, {3, 5}, {400, 300}, {396, 294, 430, 316}},
      {&wide, {9, 2}, {120, 64}, {110, 61, 152, 103}},
      // the bottom-right corner: the box ends at the picture's corner
      {&image, {0, 0}, {800, 600}, {799, 599, 800, 600}},
      {&wide, {0, 0}, {779, 571}, {778, 570, 800, 600}},
      // the top-left corner: clipped at 0
      {&image, {3, 5}, {2, 1}, {0, 0, 32, 17}},
      // no image: the cursor's own 1 x 1 rectangle
      {nullptr, {7, 7}, {10, 20}, {10, 20, 11, 21}},
  };
  for (const Case& c : cases) {
    FakeCursor cursor(c.image, c.hotSpot);
    cursor.SetPosition(c.at.x, c.at.y);
    const RECT box = CursorBox(cursor);
    EXPECT_TRUE(Same(box, c.box)) << c.at.x << "," << c.at.y << " -> " << box.left << ","
                                  << box.top << "," << box.right << "," << box.bottom;
  }
}

}  // namespace
