// CopyToDC: a canvas's pixels reach a device context unchanged, clipped to the surface.
#include <gtest/gtest.h>

#include <vector>

#include "EaselLibrary.h"

namespace {

using easeltest::CanvasWithSurface;

// A memory DC holding a top-down DIB section of width x height pixels of 16 bits (5-6-5) or 32
// bits (8-8-8), every pixel set to fill.
class MemoryDc {
 public:
  MemoryDc(int32_t width, int32_t height, int bits, uint32_t fill)
      : m_Width(width), m_Height(height), m_Bits(bits) {
    m_Dc = CreateCompatibleDC(nullptr);
    Info info = Header(height);
    void* pixels = nullptr;
    m_Dib = CreateDIBSection(m_Dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels,
                             nullptr, 0);
    m_Old = SelectObject(m_Dc, m_Dib);
    for (int32_t i = 0; i < width * height; ++i) {
      if (bits == 16)
        static_cast<uint16_t*>(pixels)[i] = static_cast<uint16_t>(fill);
      else
        static_cast<uint32_t*>(pixels)[i] = fill;
    }
  }
  ~MemoryDc() {
    SelectObject(m_Dc, m_Old);
    DeleteObject(m_Dib);
    DeleteDC(m_Dc);
  }
  HDC Dc() const { return m_Dc; }

  // The pixels read back through GetDIBits, in the DC's own format, row after row from the top.
  std::vector<uint32_t> ReadBack() {
    GdiFlush();
    Info info = Header(m_Height);
    const int32_t stride = ((m_Width * m_Bits / 8) + 3) & ~3;
    std::vector<uint8_t> bytes(static_cast<size_t>(stride) * m_Height);
    SelectObject(m_Dc, m_Old);  // GetDIBits wants the bitmap out of any DC
    const int lines = GetDIBits(m_Dc, m_Dib, 0, m_Height, bytes.data(),
                                reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    SelectObject(m_Dc, m_Dib);
    EXPECT_EQ(lines, m_Height);
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < m_Height; ++y)
      for (int32_t x = 0; x < m_Width; ++x) {
        const uint8_t* at = &bytes[static_cast<size_t>(y) * stride + x * (m_Bits / 8)];
        pixels.push_back(m_Bits == 16 ? uint32_t{at[0]} | uint32_t{at[1]} << 8
                                      : uint32_t{at[0]} | uint32_t{at[1]} << 8 |
                                            uint32_t{at[2]} << 16);
      }
    return pixels;
  }

 private:
  struct Info {
    BITMAPINFOHEADER header;
    DWORD masks[3];
  };
  Info Header(int32_t height) const {
    Info info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = m_Width;
    info.header.biHeight = -height;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(m_Bits);
    info.header.biCompression = m_Bits == 16 ? BI_BITFIELDS : BI_RGB;
    info.masks[0] = 0xF800;
    info.masks[1] = 0x07E0;
    info.masks[2] = 0x001F;
    return info;
  }

  int32_t m_Width, m_Height, m_Bits;
  HDC m_Dc = nullptr;
  HBITMAP m_Dib = nullptr;
  HGDIOBJ m_Old = nullptr;
};

// Distinct 5-6-5 colours with every channel in use.
Colour565 Pattern(int32_t x, int32_t y) {
  return MakeColour565(static_cast<uint8_t>(40 * x + 3), static_cast<uint8_t>(36 * y + 8 * x),
                       static_cast<uint8_t>(255 - 24 * (x + y)));
}

// A 32-bit pixel shows a 5-6-5 one when its channels' top bits are the 5-6-5 channels.
Colour565 Reduced(uint32_t pixel) {
  return MakeColour565(static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                       static_cast<uint8_t>(pixel));
}

TEST(EaselCopyToDC, ReproducesTheCanvasPixelsClipped) {
  struct Case {
    int32_t x, y, sourceX, sourceY, width, height;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 7, 5},      // the whole odd-width surface
      {3, 2, 1, 2, 4, 2},      // a part of it to another place
      {2, 1, -2, -1, 5, 4},    // source starting left of and above the surface
      {0, 0, 4, 3, 10, 10},    // source reaching past the right and bottom
      {1, 1, 7, 0, 3, 3},      // nothing of the source on the surface
      {0, 0, 0, 0, 0, 5},      // empty
  };
  const uint32_t kMarker16 = 0x1111, kMarker32 = 0x00204060;
  for (int bits : {16, 32}) {
    for (const Case& c : cases) {
      CanvasWithSurface canvas(7, 5, 0);
      ASSERT_TRUE(canvas.Made());
      easeltest::Paint(canvas.Surface(), Pattern);
      MemoryDc target(12, 9, bits, bits == 16 ? kMarker16 : kMarker32);
      canvas->CopyToDC(target.Dc(), c.x, c.y, c.sourceX, c.sourceY, c.width, c.height);
      const std::vector<uint32_t> pixels = target.ReadBack();
      SCOPED_TRACE(testing::Message() << bits << " bits, to " << c.x << "," << c.y << " from "
                                      << c.sourceX << "," << c.sourceY << " " << c.width << "x"
                                      << c.height);
      for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 12; ++x) {
          const int32_t sx = c.sourceX + x - c.x, sy = c.sourceY + y - c.y;
          const bool copied = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height &&
                              sx >= 0 && sx < 7 && sy >= 0 && sy < 5;
          const uint32_t pixel = pixels[static_cast<size_t>(y) * 12 + x];
          if (!copied)
            ASSERT_EQ(pixel, bits == 16 ? kMarker16 : kMarker32) << x << "," << y;
          else if (bits == 16)
            ASSERT_EQ(pixel, Pattern(sx, sy)) << x << "," << y;
          else
            ASSERT_EQ(Reduced(pixel), Pattern(sx, sy)) << x << "," << y;
        }
    }
  }
}

TEST(EaselCopyToDC, WithoutSurfaceOrDcDoesNothing) {
  MemoryDc target(4, 4, 16, 0x2222);
  easeltest::CanvasPtr bare = easeltest::NewCanvas();
  ASSERT_NE(bare, nullptr);
  bare->CopyToDC(target.Dc(), 0, 0, 0, 0, 4, 4);
  EXPECT_EQ(target.ReadBack(), std::vector<uint32_t>(16, 0x2222));
  CanvasWithSurface canvas(4, 4, 0xFFFF);
  canvas->CopyToDC(nullptr, 0, 0, 0, 0, 4, 4);  // no DC: nothing to draw on, no crash
}

}  // namespace
