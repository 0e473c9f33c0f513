// The shell tests' look at a bitmap: its pixels as 0x00RRGGBB, rows from the top, read back
// through GDI whatever the bitmap's own format; empty for a null or unreadable bitmap.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

inline std::vector<uint32_t> BitmapPixels(HBITMAP bitmap, SIZE* size = nullptr) {
  BITMAP shape{};
  if (bitmap == nullptr || GetObjectA(bitmap, sizeof shape, &shape) == 0) return {};
  if (size != nullptr) *size = SIZE{shape.bmWidth, shape.bmHeight};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = shape.bmWidth;
  info.bmiHeader.biHeight = -shape.bmHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<uint32_t> pixels(static_cast<size_t>(shape.bmWidth) * shape.bmHeight);
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, bitmap, 0, shape.bmHeight, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}
