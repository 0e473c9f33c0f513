// The skins' bitmaps as 32-bit top-down DIB sections: packed DIBs of each form copied pixel for
// pixel or refused, and the shipped program's frame bitmaps with the pixels, and the outline
// with the region, that LoadBitmapA's bitmaps give; the outline and the frame picture also as
// read beside the start, and the frame painted from the picture kept when it was built.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "shell/CaptionButtons.h"
#include "shell/MainFrame.h"
#include "shell/OutlineRead.h"
#include "shell/RunGame.h"
#include "shell/SkinBitmap.h"
#include "shell/SkinBitmapRead.h"
#include "tests/shell/BitmapPixels.h"
#include "shell/SkinRegion.h"

namespace {

// A packed DIB: header, colours colour-table entries, then rows of pixels (each a 0x00RRGGBB
// value, or 0xAARRGGBB for 32 bits) given from the top, stored as the header says.
std::vector<BYTE> PackDib(LONG width, LONG height, WORD bits, DWORD compression,
                          const std::vector<uint32_t>& pixels, DWORD colours = 0) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = bits;
  header.biCompression = compression;
  header.biClrUsed = colours;
  const LONG rows = height < 0 ? -height : height;
  const size_t stride = (static_cast<size_t>(width) * bits / 8 + 3) & ~size_t{3};
  std::vector<BYTE> packed(sizeof header + colours * sizeof(RGBQUAD) + stride * rows, 0xEE);
  std::memcpy(packed.data(), &header, sizeof header);
  BYTE* stored = packed.data() + sizeof header + colours * sizeof(RGBQUAD);
  for (LONG y = 0; y < rows && bits >= 24; ++y) {
    BYTE* row = stored + stride * static_cast<size_t>(height > 0 ? rows - 1 - y : y);
    for (LONG x = 0; x < width; ++x) {
      const uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
      std::memcpy(row + x * (bits / 8), &pixel, bits / 8);
    }
  }
  return packed;
}

// The pixels of a 32-bit DIB section in the order its memory holds them; empty for any other
// bitmap.
std::vector<uint32_t> SectionPixels(HBITMAP bitmap) {
  DIBSECTION section{};
  if (GetObjectA(bitmap, sizeof section, &section) != sizeof section ||
      section.dsBm.bmBitsPixel != 32 || section.dsBm.bmBits == nullptr)
    return {};
  const auto* bits = static_cast<const uint32_t*>(section.dsBm.bmBits);
  return std::vector<uint32_t>(bits, bits + section.dsBm.bmWidth * section.dsBm.bmHeight);
}

struct PackedCase {
  const char* name;
  LONG width, height;
  WORD bits;
  DWORD colours;
};

TEST(SkinBitmap, CopiesUncompressedDibsOfEachFormPixelForPixel) {
  const PackedCase cases[] = {
      {"24-bit bottom-up, odd width", 3, 2, 24, 0},
      {"24-bit top-down", 5, -3, 24, 0},
      {"32-bit bottom-up", 2, 2, 32, 0},
      {"24-bit with a colour table", 3, 1, 24, 2},
  };
  for (const PackedCase& c : cases) {
    const LONG rows = c.height < 0 ? -c.height : c.height;
    std::vector<uint32_t> pixels;
    for (LONG i = 0; i < c.width * rows; ++i)
      pixels.push_back((c.bits == 32 ? 0x5A000000u : 0u) | (0x102030u * (i + 1) & 0xFFFFFF));
    const std::vector<BYTE> packed = PackDib(c.width, c.height, c.bits, BI_RGB, pixels, c.colours);
    HBITMAP bitmap = DibSectionFromPackedDib(packed.data(), packed.size());
    ASSERT_NE(bitmap, nullptr) << c.name;
    BITMAP shape{};
    GetObjectA(bitmap, sizeof shape, &shape);
    EXPECT_EQ(shape.bmWidth, c.width) << c.name;
    EXPECT_EQ(shape.bmHeight, rows) << c.name;
    EXPECT_EQ(SectionPixels(bitmap), pixels) << c.name;  // held from the top row down
    DeleteObject(bitmap);
  }
}

TEST(SkinBitmap, RefusesEveryOtherFormAndDibsCutShort) {
  const std::vector<uint32_t> four(4, 0x00808080);
  std::vector<BYTE> cut = PackDib(2, 2, 24, BI_RGB, four);
  cut.pop_back();
  std::vector<BYTE> smallHeader = PackDib(2, 2, 24, BI_RGB, four);
  reinterpret_cast<BITMAPINFOHEADER*>(smallHeader.data())->biSize = 12;
  std::vector<BYTE> headerOnly = PackDib(2, 2, 24, BI_RGB, four);
  headerOnly.resize(sizeof(BITMAPINFOHEADER));
  const struct {
    const char* name;
    std::vector<BYTE> packed;
  } cases[] = {
      {"8-bit palette", PackDib(4, 1, 8, BI_RGB, four, 256)},
      {"32-bit bit fields", PackDib(2, 2, 32, BI_BITFIELDS, four)},
      {"run-length 8-bit", PackDib(4, 1, 8, BI_RLE8, four)},
      {"one byte short", cut},
      {"no width", PackDib(0, 2, 24, BI_RGB, {})},
      {"no height", PackDib(2, 0, 24, BI_RGB, {})},
      {"an old core header", smallHeader},
      {"only a header", headerOnly},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DibSectionFromPackedDib(c.packed.data(), c.packed.size()), nullptr) << c.name;
  EXPECT_EQ(DibSectionFromPackedDib(nullptr, 100), nullptr);
}

class ShippedSkinBitmaps : public testing::Test {
 protected:
  void SetUp() override {
    m_Game = LoadLibraryExA(ZO_SHIPPED_GAME, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(m_Game, nullptr) << ZO_SHIPPED_GAME;
  }
  void TearDown() override { FreeLibrary(m_Game); }

  HMODULE m_Game = nullptr;
};

TEST_F(ShippedSkinBitmaps, HoldTheFramePicturesPixelsAsLoadBitmapGivesThem) {
  for (int id : {231, 232, 239}) {
    HBITMAP ours = LoadSkinBitmap(m_Game, id);
    HBITMAP system = LoadBitmapA(m_Game, MAKEINTRESOURCEA(id));
    ASSERT_NE(ours, nullptr) << id;
    ASSERT_NE(system, nullptr) << id;
    const std::vector<uint32_t> pixels = BitmapPixels(ours);
    EXPECT_FALSE(pixels.empty()) << id;
    EXPECT_TRUE(pixels == BitmapPixels(system)) << id;
    EXPECT_TRUE(SectionPixels(ours) == pixels) << id;  // a section held from the top row down
    DeleteObject(ours);
    DeleteObject(system);
  }
  EXPECT_EQ(LoadSkinBitmap(m_Game, 230), nullptr);
}

TEST(SkinBitmap, LeavesAPaletteBitmapToLoadBitmap) {
  // This program's bitmap 330: 4 x 2 pixels of 8 bits over two colours.
  HINSTANCE program = GetModuleHandleA(nullptr);
  HBITMAP ours = LoadSkinBitmap(program, 330);
  ASSERT_NE(ours, nullptr);
  EXPECT_TRUE(SectionPixels(ours).empty());
  BITMAP shape{};
  GetObjectA(ours, sizeof shape, &shape);
  EXPECT_EQ(shape.bmWidth, 4);
  EXPECT_EQ(shape.bmHeight, 2);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(memory, ours);
  const COLORREF first = RGB(0xC0, 0x40, 0x20), second = RGB(0x80, 0x10, 0xF0);
  EXPECT_EQ(GetPixel(memory, 0, 0), second);  // the top row is stored last
  EXPECT_EQ(GetPixel(memory, 1, 0), first);
  EXPECT_EQ(GetPixel(memory, 0, 1), first);
  EXPECT_EQ(GetPixel(memory, 1, 1), second);
  SelectObject(memory, previous);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  DeleteObject(ours);
}

std::vector<BYTE> RegionBytes(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<BYTE> bytes(size);
  if (size > 0) GetRegionData(region, size, reinterpret_cast<RGNDATA*>(bytes.data()));
  return bytes;
}

// The outline read on a helper thread is the one cut on the caller's, with the bitmap's size;
// a missing bitmap gives no region and no size.
TEST_F(ShippedSkinBitmaps, AnOutlineReadBesideTheStartIsTheOneCutInPlace) {
  const COLORREF key = RGB(255, 255, 255), tolerance = RGB(0x10, 0x10, 0x10);
  HBITMAP bitmap = LoadSkinBitmap(m_Game, 232);
  HRGN inPlace = CreateRegionFromBitmap(bitmap, key, tolerance);
  ASSERT_NE(inPlace, nullptr);
  COutlineRead read(m_Game, 232, key, tolerance);
  const COutlineRead::Outline outline = read.Take();
  ASSERT_NE(outline.region, nullptr);
  EXPECT_TRUE(outline.loaded);
  EXPECT_EQ(outline.size.cx, 894);
  EXPECT_EQ(outline.size.cy, 678);
  EXPECT_EQ(RegionBytes(outline.region), RegionBytes(inPlace));
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(outline.region), static_cast<HGDIOBJ>(inPlace),
                         static_cast<HGDIOBJ>(bitmap)})
    DeleteObject(object);

  COutlineRead missing(m_Game, 230, key, tolerance);
  const COutlineRead::Outline none = missing.Take();
  EXPECT_EQ(none.region, nullptr);
  EXPECT_FALSE(none.loaded);
}

// A bitmap read on a helper thread holds the pixels of the one loaded in place; a missing one
// is null, and a read never taken ends without its bitmap reaching anyone.
TEST_F(ShippedSkinBitmaps, ABitmapReadBesideTheStartIsTheOneLoadedInPlace) {
  HBITMAP inPlace = LoadSkinBitmap(m_Game, 231);
  CSkinBitmapRead read(m_Game, 231);
  HBITMAP taken = read.Take();
  ASSERT_NE(taken, nullptr);
  EXPECT_FALSE(SectionPixels(taken).empty());
  EXPECT_TRUE(SectionPixels(taken) == SectionPixels(inPlace));
  DeleteObject(taken);
  DeleteObject(inPlace);

  CSkinBitmapRead missing(m_Game, 230);
  EXPECT_EQ(missing.Take(), nullptr);
  { CSkinBitmapRead untaken(m_Game, 231); }
}

// The skin's client area, as the game's window procedure makes it; the frame is left to the
// test.
LRESULT CALLBACK SkinnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCALCSIZE) {
    ShrinkToFrameClient(reinterpret_cast<RECT*>(lParam));
    return 0;
  }
  if (message == WM_NCPAINT) return 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

// The test's own program has no bitmap 231: what the border shows is the shipped game's
// picture, read beside the start and kept when the frame was built.
TEST_F(ShippedSkinBitmaps, TheFrameIsPaintedFromThePictureKeptWhenItWasBuilt) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = SkinnedWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = "KeptFramePicture";
  ASSERT_NE(RegisterClassA(&windowClass), 0);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, kFrameWidth,
                                kFrameHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  COutlineRead outline(m_Game, kOutlineBitmapId, kOutlineKey, kOutlineTolerance);
  CSkinBitmapRead picture(m_Game, kFrameBitmapId);
  BuildMainFrame(window, outline, picture);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  PaintMainFrame(window);

  HBITMAP expected = LoadSkinBitmap(m_Game, kFrameBitmapId);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memory, expected);
  HDC painted = GetWindowDC(window);
  // One point in each border, clear of the outline's cut corners and the caption buttons.
  const POINT points[] = {{20, 300}, {400, 30}, {400, 660}, {870, 300}};
  for (const POINT& at : points) {
    const COLORREF want = GetPixel(memory, at.x, at.y);
    EXPECT_NE(want, RGB(0, 0, 0)) << at.x << "," << at.y;  // the black of no paint cannot pass
    EXPECT_EQ(GetPixel(painted, at.x, at.y), want) << at.x << "," << at.y;
  }
  ReleaseDC(window, painted);
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(expected);
  TheCaptionButtons().Clear();
  DestroyWindow(window);
  UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

TEST_F(ShippedSkinBitmaps, CutTheSameOutlineAsLoadBitmapsBitmap) {
  HBITMAP ours = LoadSkinBitmap(m_Game, 232);
  HBITMAP system = LoadBitmapA(m_Game, MAKEINTRESOURCEA(232));
  HRGN fromOurs = CreateRegionFromBitmap(ours, RGB(255, 255, 255), RGB(0x10, 0x10, 0x10));
  HRGN fromSystem = CreateRegionFromBitmap(system, RGB(255, 255, 255), RGB(0x10, 0x10, 0x10));
  ASSERT_NE(fromOurs, nullptr);
  ASSERT_NE(fromSystem, nullptr);
  const DWORD size = GetRegionData(fromSystem, 0, nullptr);
  ASSERT_EQ(GetRegionData(fromOurs, 0, nullptr), size);
  std::vector<BYTE> a(size), b(size);
  GetRegionData(fromOurs, size, reinterpret_cast<RGNDATA*>(a.data()));
  GetRegionData(fromSystem, size, reinterpret_cast<RGNDATA*>(b.data()));
  EXPECT_GT(reinterpret_cast<RGNDATA*>(b.data())->rdh.nCount, 4u);  // cut corners
  EXPECT_EQ(a, b);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(fromOurs), static_cast<HGDIOBJ>(fromSystem),
                         static_cast<HGDIOBJ>(ours), static_cast<HGDIOBJ>(system)})
    DeleteObject(object);
}

}  // namespace
