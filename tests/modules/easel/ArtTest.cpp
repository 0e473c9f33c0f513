// The art the build makes: the chat window's shape mask compiled into the program, and the
// pictures of the game folder, read as the game reads them (the mask through GDI, the others
// through Easel).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "EaselLibrary.h"
#include "tools/mkart/ChatPanelShape.h"

namespace {

using easeltest::BitmapPtr;
using easeltest::WindowsPath;

constexpr Colour565 kKey = 0xF81F;

std::vector<uint8_t> ReadFile(const std::string& unixPath) {
  std::vector<uint8_t> bytes;
  FILE* file = std::fopen(WindowsPath(unixPath).c_str(), "rb");
  if (file == nullptr) return bytes;
  uint8_t chunk[65536];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  return bytes;
}

// The game folder's picture at relative, decoded by Easel; null when it does not load.
BitmapPtr LoadPicture(const char* relative, std::vector<uint8_t>* file = nullptr) {
  const std::vector<uint8_t> bytes = ReadFile(std::string(ZO_DIST_DIR) + "/" + relative);
  if (file != nullptr) *file = bytes;
  BitmapPtr bitmap = easeltest::NewBitmap();
  if (bytes.empty() || bitmap == nullptr ||
      bitmap->LoadFromFileImage(bytes.data(), static_cast<uint32_t>(bytes.size())) == 0)
    return nullptr;
  return bitmap;
}

TEST(GameArt, ChatMaskIsWhiteExactlyOutsideThePanel) {
  HMODULE game = LoadLibraryExA((WindowsPath(ZO_DIST_DIR) + "\\ZunoOrviaGame.exe").c_str(),
                                nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(game, nullptr);
  auto* mask = static_cast<HBITMAP>(
      LoadImageA(game, MAKEINTRESOURCEA(243), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(mask, nullptr);
  BITMAP shape{};
  GetObjectA(mask, sizeof shape, &shape);
  EXPECT_EQ(shape.bmWidth, 286);
  EXPECT_EQ(shape.bmHeight, 569);
  EXPECT_EQ(shape.bmBitsPixel, 24);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 286;
  info.bmiHeader.biHeight = -569;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> pixels(286 * 569);
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetDIBits(dc, mask, 0, 569, pixels.data(), &info, DIB_RGB_COLORS), 569);
  DeleteDC(dc);
  DeleteObject(mask);
  FreeLibrary(game);

  // The window's region keeps what is not within 0x10 of white on every channel.
  auto nearWhite = [](uint32_t p) {
    return (p & 0xFF) >= 0xEF && ((p >> 8) & 0xFF) >= 0xEF && ((p >> 16) & 0xFF) >= 0xEF;
  };
  int outside = 0;
  for (int y = 0; y < 569; ++y)
    for (int x = 0; x < 286; ++x) {
      const uint32_t pixel = pixels[static_cast<size_t>(y) * 286 + x] & 0xFFFFFF;
      if (mkart::InsideChatPanel(x, y)) {
        ASSERT_FALSE(nearWhite(pixel)) << "panel pixel near white at " << x << "," << y;
      } else {
        ASSERT_EQ(pixel, 0xFFFFFFu) << x << "," << y;
        ++outside;
      }
    }
  // Only the four rounded corners are cut: each a little less than a 14 x 14 square's quarter.
  EXPECT_GT(outside, 4 * 30);
  EXPECT_LT(outside, 4 * 14 * 14);
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(pixels[286 * 569 - 1] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_FALSE(nearWhite(pixels[284 * 286 + 143]));
}

TEST(GameArt, ChatBackgroundFillsThePanelWithoutHoles) {
  BitmapPtr background = LoadPicture("Data/Pic/Chat/ChatBk.bmp");
  ASSERT_NE(background, nullptr);
  ASSERT_EQ(background->GetWidth(), 286);
  ASSERT_EQ(background->GetHeight(), 569);
  const std::vector<Colour565> pixels = easeltest::ReadPixels(background.get());
  // Drawn with the colour key skipped: a key pixel would let the black below show through.
  for (int y = 0; y < 569; ++y)
    for (int x = 0; x < 286; ++x)
      if (mkart::InsideChatPanel(x, y)) {
        ASSERT_NE(pixels[y * 286 + x], kKey) << x << "," << y;
      }
  // A warm title band at the top over a cool body, framed by a lighter border.
  auto red = [](Colour565 p) { return p >> 11; };
  auto blue = [](Colour565 p) { return p & 0x1F; };
  const Colour565 title = pixels[20 * 286 + 143], body = pixels[300 * 286 + 143],
                  border = pixels[300 * 286 + 1];
  EXPECT_GT(red(title), blue(title));
  EXPECT_GT(blue(body), red(body));
  EXPECT_GT(red(border), red(body) + 8);
}

TEST(GameArt, HandCursorIsATransparentTgaWithAnOpaqueTip) {
  std::vector<uint8_t> file;
  BitmapPtr hand = LoadPicture("Data/Pic/Cursor/Hand.tga", &file);
  ASSERT_NE(hand, nullptr);
  ASSERT_GE(file.size(), 18u);
  EXPECT_EQ(file[2], 2);            // uncompressed true colour
  EXPECT_EQ(file[16], 32);          // 32 bits a pixel
  EXPECT_EQ(file[17] & 0x0F, 8);    // of which 8 alpha bits
  ASSERT_EQ(hand->GetWidth(), 32);
  ASSERT_EQ(hand->GetHeight(), 32);
  const std::vector<Colour565> pixels = easeltest::ReadPixels(hand.get());
  int transparent = 0;
  for (Colour565 pixel : pixels) transparent += pixel == kKey;
  EXPECT_GT(transparent, 32 * 32 / 2);
  EXPECT_LT(transparent, 32 * 32 - 100);
  EXPECT_NE(pixels[2 * 32 + 2], kKey);    // just below the tip
  EXPECT_EQ(pixels[0 * 32 + 20], kKey);   // top right
  EXPECT_EQ(pixels[31 * 32 + 31], kKey);  // bottom right
}

TEST(GameArt, FlagsOverlayIsMostlyTheColourKey) {
  BitmapPtr flags = LoadPicture("Data/res/flags.bmp");
  ASSERT_NE(flags, nullptr);
  ASSERT_EQ(flags->GetWidth(), 800);
  ASSERT_EQ(flags->GetHeight(), 600);
  const std::vector<Colour565> pixels = easeltest::ReadPixels(flags.get());
  int marked = 0;
  for (Colour565 pixel : pixels) marked += pixel != kKey;
  EXPECT_GT(marked, 6 * 50);
  EXPECT_LT(marked, 800 * 600 / 100);
}

}  // namespace
