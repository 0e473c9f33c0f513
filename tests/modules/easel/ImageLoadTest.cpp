// LoadFromFileImage: BMP, TGA and PNG files made here decode to exact 5-6-5 pixels, transparency
// becomes the colour key, and damaged or oversized files are refused without touching the bitmap.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "EaselLibrary.h"

namespace {

using easeltest::BitmapPtr;
using easeltest::NewBitmap;
using Bytes = std::vector<uint8_t>;

constexpr Colour565 kKey = 0xF81F;

struct Rgba {
  uint8_t r, g, b, a;
};

void Put16(Bytes& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The file and information headers of a bottom-up BMP whose pixels start after paletteBytes.
Bytes BmpHeaders(int32_t width, int32_t height, uint16_t bits, uint32_t paletteBytes,
                 uint32_t pixelBytes) {
  const uint32_t pixelsAt = 54 + paletteBytes;
  Bytes out{'B', 'M'};
  Put32(out, pixelsAt + pixelBytes);
  Put32(out, 0);
  Put32(out, pixelsAt);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, bits);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  return out;
}

// A 24-bit bottom-up BMP of width x height pixels (rows padded to 4 bytes).
Bytes Bmp24(int32_t width, int32_t height, const std::vector<Rgba>& pixels) {
  const uint32_t stride = (width * 3 + 3) & ~3u;
  Bytes out = BmpHeaders(width, height, 24, 0, stride * height);
  for (int32_t y = height - 1; y >= 0; --y) {
    for (int32_t x = 0; x < width; ++x) {
      const Rgba& p = pixels[static_cast<size_t>(y) * width + x];
      out.insert(out.end(), {p.b, p.g, p.r});
    }
    out.insert(out.end(), stride - width * 3, 0);
  }
  return out;
}

// The 18-byte header of a TGA without identification or colour map.
Bytes TgaHeader(uint8_t imageType, int32_t width, int32_t height, uint8_t bits,
                uint8_t descriptor) {
  Bytes out{0, 0, imageType, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(out, width);
  Put16(out, height);
  out.push_back(bits);
  out.push_back(descriptor);
  return out;
}

// An uncompressed 32-bit TGA with 8 alpha bits, rows from the top or from the bottom.
Bytes Tga32(int32_t width, int32_t height, const std::vector<Rgba>& pixels, bool topDown) {
  Bytes out = TgaHeader(2, width, height, 32, topDown ? 0x28 : 0x08);
  for (int32_t i = 0; i < height; ++i) {
    const int32_t y = topDown ? i : height - 1 - i;
    for (int32_t x = 0; x < width; ++x) {
      const Rgba& p = pixels[static_cast<size_t>(y) * width + x];
      out.insert(out.end(), {p.b, p.g, p.r, p.a});
    }
  }
  return out;
}

// A run-length TGA (24 bits) of one repeated pixel per row: packets of 1 + (header & 127).
Bytes TgaRle24(int32_t width, int32_t height, const std::vector<Rgba>& rowColours) {
  Bytes out = TgaHeader(10, width, height, 24, 0x20);
  for (int32_t y = 0; y < height; ++y) {
    out.push_back(static_cast<uint8_t>(0x80 | (width - 1)));
    const Rgba& p = rowColours[y];
    out.insert(out.end(), {p.b, p.g, p.r});
  }
  return out;
}

// A run-length 8-bit grey TGA (image type 11) as tightly packed as the format allows: each row
// of width pixels (a multiple of 128) in runs of 128, of grey rowGrey[y] and rowGrey[y] + 16
// in turn; rows from the top.
Bytes TgaRleGrey(int32_t width, int32_t height, const std::vector<uint8_t>& rowGrey) {
  Bytes out = TgaHeader(11, width, height, 8, 0x20);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t run = 0; run < width / 128; ++run)
      out.insert(out.end(), {0xFF, static_cast<uint8_t>(rowGrey[y] + 16 * (run % 2))});
  return out;
}

// A 1-bit BMP of width (a multiple of 32) x height pixels, bottom-up, colour 1 where set(x, y).
template <class Set>
Bytes Bmp1(int32_t width, int32_t height, Rgba colour0, Rgba colour1, Set set) {
  const uint32_t stride = static_cast<uint32_t>(width) / 8;
  Bytes out = BmpHeaders(width, height, 1, 8, stride * height);
  for (const Rgba& c : {colour0, colour1}) out.insert(out.end(), {c.b, c.g, c.r, 0});
  for (int32_t y = height - 1; y >= 0; --y)
    for (int32_t x = 0; x < width; x += 8) {
      uint8_t bits = 0;
      for (int32_t i = 0; i < 8; ++i)
        if (set(x + i, y)) bits |= static_cast<uint8_t>(0x80 >> i);
      out.push_back(bits);
    }
  return out;
}

Colour565 Grey565(uint8_t g) { return static_cast<Colour565>((g >> 3) << 11 | (g >> 2) << 5 | g >> 3); }

// A 2 x 2 RGBA PNG: (255, 128, 7, 255), (8, 252, 16, 0) / (15, 3, 250, 200), (96, 64, 32, 127).
const Bytes kPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
    0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00, 0x1A, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8,
    0xDF, 0xC0, 0xFE, 0x9F, 0xE3, 0x8F, 0x00, 0x03, 0x03, 0x3F, 0xF3, 0xAF, 0x13, 0x09, 0x0E,
    0x0A, 0xF5, 0x00, 0x41, 0x94, 0x06, 0xAD, 0x36, 0x1D, 0xBB, 0x57, 0x00, 0x00, 0x00, 0x00,
    0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

std::vector<Colour565> Load(IBitmap* bitmap, const Bytes& file, int32_t* result) {
  *result = bitmap->LoadFromFileImage(file.data(), static_cast<uint32_t>(file.size()));
  return easeltest::ReadPixels(bitmap);
}

// 3 x 2 pixels, each channel chosen so that dropping the wrong bits shows.
const std::vector<Rgba> kSix = {
    {255, 128, 7, 255}, {8, 252, 16, 255},  {200, 100, 40, 255},
    {15, 3, 250, 255},  {255, 0, 255, 255}, {96, 64, 32, 255},
};
const std::vector<Colour565> kSixExpected = {
    (31 << 11) | (32 << 5) | 0, (1 << 11) | (63 << 5) | 2, (25 << 11) | (25 << 5) | 5,
    (1 << 11) | (0 << 5) | 31,  kKey,                      (12 << 11) | (16 << 5) | 4,
};

TEST(EaselImageFile, DecodesBmpTgaAndPngExactly) {
  std::vector<Rgba> translucent = kSix;
  translucent[1].a = 127;  // less than half opaque: transparent
  translucent[2].a = 128;  // half opaque and more: its colour
  translucent[5].a = 0;
  std::vector<Colour565> translucentExpected = kSixExpected;
  translucentExpected[1] = kKey;
  translucentExpected[5] = kKey;
  struct Case {
    const char* name;
    Bytes file;
    const std::vector<Colour565>* expected;
  };
  const Case cases[] = {
      {"24-bit BMP", Bmp24(3, 2, kSix), &kSixExpected},
      {"32-bit TGA from the top", Tga32(3, 2, translucent, true), &translucentExpected},
      {"32-bit TGA from the bottom", Tga32(3, 2, translucent, false), &translucentExpected},
  };
  for (const Case& c : cases) {
    BitmapPtr bitmap = NewBitmap(9, 9);
    ASSERT_NE(bitmap, nullptr);
    int32_t result = 0;
    const std::vector<Colour565> pixels = Load(bitmap.get(), c.file, &result);
    EXPECT_NE(result, 0) << c.name;
    EXPECT_EQ(bitmap->GetWidth(), 3) << c.name;
    EXPECT_EQ(bitmap->GetHeight(), 2) << c.name;
    EXPECT_EQ(pixels, *c.expected) << c.name;
  }
  BitmapPtr png = NewBitmap();
  int32_t pngResult = 0;
  EXPECT_EQ(Load(png.get(), kPng, &pngResult),
            (std::vector<Colour565>{0xFC00, kKey, 0x081F, kKey}));
  EXPECT_NE(pngResult, 0);
  BitmapPtr rle = NewBitmap();
  int32_t result = 0;
  const std::vector<Colour565> pixels =
      Load(rle.get(), TgaRle24(2, 3, {{8, 4, 248, 0}, {248, 8, 8, 0}, {0, 252, 0, 0}}), &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(pixels, (std::vector<Colour565>{0x083F, 0x083F, 0xF841, 0xF841, 0x07E0, 0x07E0}));
}

// Files whose pixels take the fewest bytes their formats allow decode whole: a file is refused
// for being too short for its pixels only when no encoding could fit them.
TEST(EaselImageFile, DecodesFilesPackedAsTightlyAsTheirFormatsAllow) {
  const std::vector<uint8_t> greys = {40, 90, 140, 200};
  BitmapPtr grey = NewBitmap();
  int32_t result = 0;
  std::vector<Colour565> pixels = Load(grey.get(), TgaRleGrey(512, 4, greys), &result);
  EXPECT_NE(result, 0);
  ASSERT_EQ(grey->GetWidth(), 512);
  ASSERT_EQ(grey->GetHeight(), 4);
  std::vector<Colour565> expected;
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 512; ++x)
      expected.push_back(Grey565(static_cast<uint8_t>(greys[y] + 16 * ((x / 128) % 2))));
  EXPECT_EQ(pixels, expected);

  const Rgba colour0{10, 200, 30, 0}, colour1{250, 40, 120, 0};
  auto set = [](int32_t x, int32_t y) { return (x + 2 * y) % 3 == 0; };
  BitmapPtr bits = NewBitmap();
  pixels = Load(bits.get(), Bmp1(256, 16, colour0, colour1, set), &result);
  EXPECT_NE(result, 0);
  ASSERT_EQ(bits->GetWidth(), 256);
  ASSERT_EQ(bits->GetHeight(), 16);
  const Colour565 c0 = (1 << 11) | (50 << 5) | 3, c1 = (31 << 11) | (10 << 5) | 15;
  expected.clear();
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 256; ++x) expected.push_back(set(x, y) ? c1 : c0);
  EXPECT_EQ(pixels, expected);
}

// An image that fails leaves the bitmap as it was: size and pixels.
TEST(EaselImageFile, RefusesDamagedAndOversizedFiles) {
  const Bytes bmp = Bmp24(3, 2, kSix);
  const Bytes tga = Tga32(3, 2, kSix, true);
  const Bytes rle = TgaRle24(4, 2, {{1, 2, 3, 0}, {4, 5, 6, 0}});
  Bytes hugeBmp = bmp;  // 100000 x 100000 pixels claimed
  hugeBmp[18] = 0xA0, hugeBmp[19] = 0x86, hugeBmp[20] = 0x01, hugeBmp[21] = 0;
  hugeBmp[22] = 0xA0, hugeBmp[23] = 0x86, hugeBmp[24] = 0x01, hugeBmp[25] = 0;
  Bytes hugeTga = tga;  // 65535 x 65535 pixels
  hugeTga[12] = hugeTga[13] = hugeTga[14] = hugeTga[15] = 0xFF;
  Bytes bigBmp = bmp;  // 4000 x 4000 pixels allowed, but the data is missing
  bigBmp[18] = 0xA0, bigBmp[19] = 0x0F, bigBmp[22] = 0xA0, bigBmp[23] = 0x0F;
  Bytes hugeRle = rle;  // 4000 x 4000 pixels allowed, in a file of 26 bytes
  hugeRle[12] = hugeRle[14] = 0xA0, hugeRle[13] = hugeRle[15] = 0x0F;
  // kPng with its end chunk replaced by the length and type of a data chunk of 1.4 GB
  Bytes pngClaimingGigabytes(kPng.begin(), kPng.end() - 12);
  pngClaimingGigabytes.insert(pngClaimingGigabytes.end(), {0x54, 0, 0, 0, 'I', 'D', 'A', 'T'});
  Bytes garbage;
  for (int i = 0; i < 300; ++i) garbage.push_back(static_cast<uint8_t>(i * 37 + 11));
  const Bytes text{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"BMP one byte short", Bytes(bmp.begin(), bmp.end() - 1)},
      {"BMP cut in its pixels", Bytes(bmp.begin(), bmp.begin() + 60)},
      {"BMP header only", Bytes(bmp.begin(), bmp.begin() + 30)},
      {"TGA one byte short", Bytes(tga.begin(), tga.end() - 1)},
      {"TGA cut after the header", Bytes(tga.begin(), tga.begin() + 19)},
      {"run-length TGA cut", Bytes(rle.begin(), rle.end() - 2)},
      {"PNG without its end chunk", Bytes(kPng.begin(), kPng.end() - 12)},
      {"PNG cut in its data", Bytes(kPng.begin(), kPng.begin() + 60)},
      {"PNG cut in its end chunk's check word", Bytes(kPng.begin(), kPng.end() - 1)},
      {"PNG claiming a chunk of 1.4 GB", pngClaimingGigabytes},
      {"huge BMP", hugeBmp},
      {"huge TGA", hugeTga},
      {"large BMP without data", bigBmp},
      {"large run-length TGA without data", hugeRle},
      {"garbage", garbage},
      {"text", text},
      {"one byte", Bytes{'B'}},
  };
  for (const Case& c : cases) {
    BitmapPtr bitmap = NewBitmap(2, 2);
    ASSERT_NE(bitmap, nullptr);
    easeltest::Paint(bitmap.get(), [](int32_t x, int32_t y) { return 0x4000 + 2 * y + x; });
    int32_t result = 1;
    const std::vector<Colour565> pixels = Load(bitmap.get(), c.file, &result);
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_EQ(bitmap->GetWidth(), 2) << c.name;
    EXPECT_EQ(bitmap->GetHeight(), 2) << c.name;
    EXPECT_EQ(pixels, (std::vector<Colour565>{0x4000, 0x4001, 0x4002, 0x4003})) << c.name;
  }
  BitmapPtr bitmap = NewBitmap(2, 2);
  EXPECT_EQ(bitmap->LoadFromFileImage(nullptr, 100), 0);
  EXPECT_EQ(bitmap->LoadFromFileImage(bmp.data(), 0), 0);
  EXPECT_EQ(bitmap->GetWidth(), 2);
}

}  // namespace
