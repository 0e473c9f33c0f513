#include "modules/easel/Presenter.h"

#include <emmintrin.h>

#include <array>
#include <cstddef>

#include "modules/easel/Bitmap.h"
#include "modules/easel/CpuFeatures.h"

namespace easel {

namespace {

// The header of a 5-6-5 surface handed to GDI: top-down rows of the surface's pitch.
struct Bitmap565Info {
  BITMAPINFOHEADER header;
  DWORD masks[3];
};
static_assert(sizeof(Bitmap565Info) == 40 + 12, "header then the three channel masks");
static_assert(offsetof(Bitmap565Info, masks) == sizeof(BITMAPINFOHEADER), "masks follow");

constexpr uint32_t Widen(uint32_t value, int bits) {
  return (value << (8 - bits)) | (value >> (2 * bits - 8));
}

// A 5-6-5 pixel's high byte holds red and green's top three bits, its low byte green's low
// three bits and blue. Widened green is g << 2 | g >> 4: its bits 5-7 and 0-1 come from the high
// byte, bits 2-4 from the low byte, so the two halves' widened parts never overlap and one
// OR of two 256-entry tables gives the whole pixel.
struct WideningTables {
  std::array<uint32_t, 256> high{};
  std::array<uint32_t, 256> low{};
};

constexpr WideningTables MakeWideningTables() {
  WideningTables tables;
  for (uint32_t byte = 0; byte < 256; ++byte) {
    const uint32_t red = byte >> 3, greenTop = byte & 7;
    tables.high[byte] = Widen(red, 5) << 16 | ((greenTop << 5) | (greenTop >> 1)) << 8;
    const uint32_t greenLow = byte >> 5, blue = byte & 31;
    tables.low[byte] = (greenLow << 2) << 8 | Widen(blue, 5);
  }
  return tables;
}

constexpr WideningTables kTables = MakeWideningTables();

constexpr uint32_t WidenOne(uint16_t pixel) {
  return kTables.high[pixel >> 8] | kTables.low[pixel & 0xFF];
}
static_assert(WidenOne(0xFFFF) == 0x00FFFFFF && WidenOne(0) == 0, "white and black");
static_assert(WidenOne(0x07E0) == 0x0000FF00 && WidenOne(0x0020) == 0x00000400, "green");
static_assert(WidenOne(0x8410) == 0x00848284, "each channel's top bit repeated");

// A context that shows 32-bit pixels on the display (a window's or the screen's).
bool IsTrueColourDisplay(HDC dc) {
  return GetObjectType(dc) == OBJ_DC && GetDeviceCaps(dc, BITSPIXEL) == 32 &&
         GetDeviceCaps(dc, PLANES) == 1;
}

void CopyRows565(HDC dc, CBitmap& surface, const CopyArea& copy) {
  Bitmap565Info info{};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = surface.Pitch();
  info.header.biHeight = -copy.height;  // top-down, starting at the first copied row
  info.header.biPlanes = 1;
  info.header.biBitCount = 16;
  info.header.biCompression = BI_BITFIELDS;
  info.masks[0] = 0xF800;
  info.masks[1] = 0x07E0;
  info.masks[2] = 0x001F;
  SetDIBitsToDevice(dc, copy.targetX, copy.targetY, static_cast<DWORD>(copy.width),
                    static_cast<DWORD>(copy.height), copy.sourceX, 0, 0,
                    static_cast<UINT>(copy.height), surface.Row(copy.sourceY),
                    reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
}

// Eight pixels a step in SSE2 registers: the same widening on 16-bit lanes, then blue and green
// joined in one lane and red in the next.
__attribute__((target("sse2"))) int32_t Widen565Sse2(const uint16_t* source, uint32_t* target,
                                                     int32_t count) {
  const __m128i low5 = _mm_set1_epi16(0x1F), low6 = _mm_set1_epi16(0x3F);
  int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i red = _mm_srli_epi16(pixels, 11);
    const __m128i green = _mm_and_si128(_mm_srli_epi16(pixels, 5), low6);
    const __m128i blue = _mm_and_si128(pixels, low5);
    const __m128i red8 = _mm_or_si128(_mm_slli_epi16(red, 3), _mm_srli_epi16(red, 2));
    const __m128i green8 = _mm_or_si128(_mm_slli_epi16(green, 2), _mm_srli_epi16(green, 4));
    const __m128i blue8 = _mm_or_si128(_mm_slli_epi16(blue, 3), _mm_srli_epi16(blue, 2));
    const __m128i greenBlue = _mm_or_si128(_mm_slli_epi16(green8, 8), blue8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_unpacklo_epi16(greenBlue, red8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i + 4),
                     _mm_unpackhi_epi16(greenBlue, red8));
  }
  return i;
}

}  // namespace

void Widen565(const uint16_t* source, uint32_t* target, int32_t count) {
  int32_t i = HasSse2() ? Widen565Sse2(source, target, count) : 0;
  for (; i < count; ++i) target[i] = WidenOne(source[i]);
}

CPresenter::~CPresenter() { Free(); }

void CPresenter::Free() {
  if (m_Dc != nullptr) {
    SelectObject(m_Dc, m_Previous);
    DeleteDC(m_Dc);
  }
  if (m_Dib != nullptr) DeleteObject(m_Dib);
  m_Dc = nullptr;
  m_Dib = nullptr;
  m_Previous = nullptr;
  m_Pixels = nullptr;
  m_Width = m_Height = 0;
}

bool CPresenter::Reserve(int32_t width, int32_t height) {
  if (m_Dib != nullptr && width <= m_Width && height <= m_Height) return true;
  Free();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as the surface
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  m_Dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  m_Dc = CreateCompatibleDC(nullptr);
  if (m_Dib == nullptr || m_Dc == nullptr || pixels == nullptr) {
    Free();
    return false;
  }
  m_Previous = SelectObject(m_Dc, m_Dib);
  m_Pixels = static_cast<uint32_t*>(pixels);
  m_Width = width;
  m_Height = height;
  return true;
}

void CPresenter::Present(HDC dc, CBitmap& surface, const CopyArea& copy) {
  if (!IsTrueColourDisplay(dc) || !Reserve(surface.GetWidth(), surface.GetHeight())) {
    CopyRows565(dc, surface, copy);
    return;
  }
  // The DIB section mirrors the surface: the copied block keeps its place in it.
  for (int32_t row = 0; row < copy.height; ++row) {
    const int32_t y = copy.sourceY + row;
    Widen565(surface.Row(y) + copy.sourceX,
             m_Pixels + static_cast<ptrdiff_t>(y) * m_Width + copy.sourceX, copy.width);
  }
  BitBlt(dc, copy.targetX, copy.targetY, copy.width, copy.height, m_Dc, copy.sourceX,
         copy.sourceY, SRCCOPY);
}

}  // namespace easel
