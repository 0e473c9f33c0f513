/*
 * Turns a packed DIB into a 32-bit top-down section. LoadSkinBitmap locates the resource,
 * ReadLayout checks its header and works out where the rows lie, and CopyRow then fills the new
 * section row by row. A DIB that the check rejects never reaches the copy.
 */
#include "shell/SkinBitmap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Where the pixels of a packed DIB start and how its rows lie; false when the DIB is not one
// this loader copies.
struct PackedLayout {
  LONG width = 0;
  LONG height = 0;      // rows, always positive
  bool bottomUp = false;
  WORD bitsPerPixel = 0;
  size_t stride = 0;    // bytes per row, padded to four
  size_t pixelsAt = 0;  // offset of the first row stored
};

bool ReadLayout(const void* packed, size_t size, PackedLayout& layout) {
  BITMAPINFOHEADER header{};
  if (packed == nullptr || size < sizeof header) return false;
  std::memcpy(&header, packed, sizeof header);
  // These limits also protect the arithmetic below: a positive width keeps the stride from being
  // zero, and the 0x4000 caps keep the size products small.
  if (header.biSize < sizeof header || header.biSize > size || header.biPlanes != 1 ||
      header.biCompression != BI_RGB || (header.biBitCount != 24 && header.biBitCount != 32) ||
      header.biWidth <= 0 || header.biWidth > 0x4000 || header.biHeight == 0 ||
      std::labs(header.biHeight) > 0x4000 || header.biClrUsed > 256)
    return false;
  layout.width = header.biWidth;
  layout.height = std::labs(header.biHeight);
  layout.bottomUp = header.biHeight > 0;
  layout.bitsPerPixel = header.biBitCount;
  // Rounds up to a multiple of four: a 24-bit row 5 pixels wide has 15 bytes, and (15 + 3) & ~3
  // gives 16.
  layout.stride = (static_cast<size_t>(layout.width) * header.biBitCount / 8 + 3) & ~size_t{3};
  layout.pixelsAt = header.biSize + header.biClrUsed * sizeof(RGBQUAD);
  // The first test keeps the unsigned subtraction from wrapping; the division then counts the
  // whole rows that are really there.
  return layout.pixelsAt <= size && (size - layout.pixelsAt) / layout.stride >=
                                        static_cast<size_t>(layout.height);
}

// One stored row as 0x00RRGGBB pixels (a 32-bit DIB's fourth byte kept as it is).
void CopyRow(const uint8_t* source, const PackedLayout& layout, uint32_t* target) {
  if (layout.bitsPerPixel == 32) {
    std::memcpy(target, source, static_cast<size_t>(layout.width) * 4);
    return;
  }
  // The bytes are stored blue, green, red, so the first lands in the low byte: 10 20 30 (hex)
  // becomes 0x00302010.
  for (LONG x = 0; x < layout.width; ++x, source += 3)
    target[x] = uint32_t{source[0]} | uint32_t{source[1]} << 8 | uint32_t{source[2]} << 16;
}

}  // namespace

HBITMAP CreateTopDownSection(HDC dc, LONG width, LONG height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes GDI store the top row first.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

HBITMAP DibSectionFromPackedDib(const void* packed, size_t size) {
  PackedLayout layout;
  if (!ReadLayout(packed, size, layout)) return nullptr;
  void* bits = nullptr;
  HBITMAP section = CreateTopDownSection(nullptr, layout.width, layout.height, &bits);
  if (section == nullptr) return nullptr;
  const auto* rows = static_cast<const uint8_t*>(packed) + layout.pixelsAt;
  auto* target = static_cast<uint32_t*>(bits);
  for (LONG y = 0; y < layout.height; ++y) {
    // With height 3, a bottom-up DIB supplies stored rows 2, 1, 0 for target rows 0, 1, 2.
    const LONG stored = layout.bottomUp ? layout.height - 1 - y : y;
    // Source rows advance by the padded stride, target rows by width alone, since 32-bit rows need
    // no padding.
    CopyRow(rows + static_cast<size_t>(stored) * layout.stride, layout,
            target + static_cast<size_t>(y) * layout.width);
  }
  return section;
}

HBITMAP LoadSkinBitmap(HINSTANCE module, int id) {
  HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), RT_BITMAP);
  HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
  const void* packed = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (packed == nullptr) return nullptr;
  // Null here covers both an unsupported form and a failed section; either way GDI gets to load
  // the resource itself.
  if (HBITMAP section = DibSectionFromPackedDib(packed, SizeofResource(module, resource)))
    return section;
  return LoadBitmapA(module, MAKEINTRESOURCEA(id));
}
