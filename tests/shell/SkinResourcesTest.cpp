// The skin compiled into the shipped program: the sizes of bitmaps 231-239, the outline's cut
// corners around an uncut frame band and picture, the caption buttons' generated pictures, and
// the About box.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/shell/BitmapPixels.h"
#include "tools/mkart/FrameArt.h"

namespace {

class SkinResources : public testing::Test {
 protected:
  void SetUp() override {
    m_Game = LoadLibraryExA(ZO_SHIPPED_GAME, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(m_Game, nullptr) << ZO_SHIPPED_GAME;
  }
  void TearDown() override { FreeLibrary(m_Game); }

  HBITMAP Load(int id) const {
    return static_cast<HBITMAP>(
        LoadImageA(m_Game, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  // The bitmap's pixels as 0x00RRGGBB, rows from the top; empty when it does not load.
  std::vector<uint32_t> Pixels(int id, SIZE* size) const {
    HBITMAP bitmap = Load(id);
    const std::vector<uint32_t> pixels = BitmapPixels(bitmap, size);
    if (bitmap != nullptr) DeleteObject(bitmap);
    return pixels;
  }

  HMODULE m_Game = nullptr;
};

TEST_F(SkinResources, EveryBitmapHasItsSize) {
  const struct {
    int id;
    LONG width, height;
  } cases[] = {{231, 894, 678}, {232, 894, 678}, {233, 16, 14}, {234, 16, 14}, {235, 16, 14},
               {236, 16, 14},   {237, 15, 14},   {238, 18, 16}, {239, 18, 16}};
  for (const auto& c : cases) {
    HBITMAP bitmap = Load(c.id);
    ASSERT_NE(bitmap, nullptr) << c.id;
    BITMAP shape{};
    GetObjectA(bitmap, sizeof shape, &shape);
    EXPECT_EQ(shape.bmWidth, c.width) << c.id;
    EXPECT_EQ(shape.bmHeight, c.height) << c.id;
    DeleteObject(bitmap);
  }
}

TEST_F(SkinResources, OutlineCutsOnlyTheCorners) {
  SIZE size{};
  const std::vector<uint32_t> outline = Pixels(232, &size);
  ASSERT_EQ(size.cx, 894);
  ASSERT_EQ(size.cy, 678);
  auto at = [&](int x, int y) { return outline[static_cast<size_t>(y) * 894 + x]; };
  const uint32_t kWhite = 0xFFFFFF;
  for (POINT corner : {POINT{0, 0}, POINT{893, 0}, POINT{0, 677}, POINT{893, 677}, POINT{3, 3}})
    EXPECT_EQ(at(corner.x, corner.y), kWhite) << corner.x << "," << corner.y;
  // The edges' middles, the caption buttons and the picture stay inside.
  for (POINT inside : {POINT{447, 0}, POINT{0, 339}, POINT{893, 339}, POINT{447, 677},
                       POINT{839, 31}, POINT{799, 31}, POINT{47, 43}, POINT{846, 642}})
    EXPECT_NE(at(inside.x, inside.y), kWhite) << inside.x << "," << inside.y;
}

// Every caption button's picture, pixel for pixel as the art generator draws it: a normal
// picture in place of a pressed one, or one that does not load, shows.
TEST_F(SkinResources, CaptionButtonsCarryTheirGeneratedPictures) {
  const struct {
    int id;
    mkart::Picture (*make)();
  } cases[] = {{233, mkart::MakeCloseButton},    {234, mkart::MakeCloseButtonPressed},
               {235, mkart::MakeMaximizeButton}, {236, mkart::MakeMaximizeButtonPressed},
               {237, mkart::MakeMinimizeButton}, {238, mkart::MakeMinimizeButtonPressed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const mkart::Picture expected = c.make();
    std::vector<uint32_t> colours = expected.pixels;
    for (uint32_t& pixel : colours) pixel &= 0xFFFFFF;
    SIZE size{};
    const std::vector<uint32_t> loaded = Pixels(c.id, &size);
    ASSERT_EQ(size.cx, expected.width);
    ASSERT_EQ(size.cy, expected.height);
    ASSERT_EQ(loaded.size(), colours.size());
    size_t differing = 0;
    for (size_t i = 0; i < colours.size(); ++i) differing += loaded[i] != colours[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "pixels unlike the generated picture";
  }
  // The pressed pictures really differ from the normal ones.
  EXPECT_NE(mkart::MakeCloseButton().pixels, mkart::MakeCloseButtonPressed().pixels);
  EXPECT_NE(mkart::MakeMaximizeButton().pixels, mkart::MakeMaximizeButtonPressed().pixels);
}

TEST_F(SkinResources, AboutBoxIsDialog100) {
  EXPECT_NE(FindResourceA(m_Game, MAKEINTRESOURCEA(100), MAKEINTRESOURCEA(5)), nullptr);
}

}  // namespace
