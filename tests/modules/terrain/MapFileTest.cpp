// Our map files: what the generator writes reads back whole, and a damaged file is refused
// with its reason instead of being read past its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/terrain/MapFile.h"

namespace {

// Writes a small map and its blocked cells to bytes, parses them back and then parses spoiled
// copies. A parser returns true and fills its output, or returns false and leaves the output as it
// was; the map parser also names the reason. The AI file is parsed against the size of the map it
// should belong to.
MapLayers SmallMap() {
  MapLayers map;
  map.width = 3;
  map.height = 2;
  map.tileWidth = 32;
  map.tileHeight = 16;
  map.kinds = {{"grass.bmp", 0x07E0}, {"water.bmp", 0x001F}, {"", 0xF800}};
  // One kind index for each of the 3 x 2 cells, row by row. The ground needs a tile everywhere;
  // only the overlay may hold kNoTile.
  map.ground = {0, 1, 2, 1, 0, 2};
  map.overlay = {kNoTile, 2, kNoTile, kNoTile, kNoTile, 0};
  return map;
}

TEST(MapFile, ReadsBackWhatWasWritten) {
  const std::vector<uint8_t> file = WriteMapFile(SmallMap());
  MapLayers read;
  const char* error = nullptr;
  ASSERT_TRUE(ParseMapFile(file.data(), file.size(), &read, &error)) << error;
  EXPECT_EQ(read.width, 3u);
  EXPECT_EQ(read.height, 2u);
  EXPECT_EQ(read.tileWidth, 32u);
  EXPECT_EQ(read.tileHeight, 16u);
  ASSERT_EQ(read.kinds.size(), 3u);
  EXPECT_EQ(read.kinds[0].image, "grass.bmp");
  EXPECT_EQ(read.kinds[1].colour, 0x001F);
  EXPECT_EQ(read.kinds[2].image, "");
  EXPECT_EQ(read.kinds[2].colour, 0xF800);
  EXPECT_EQ(read.ground, SmallMap().ground);
  EXPECT_EQ(read.overlay, SmallMap().overlay);
}

TEST(MapFile, RefusesDamagedFilesWithTheirReason) {
  const std::vector<uint8_t> good = WriteMapFile(SmallMap());
  struct Case {
    const char* name;
    size_t offset;  // byte changed, or the new size when value is -1
    int value;
    const char* error;
  };
  // The header takes 28 bytes and each of the three kinds 36, so the ground starts at 136 and the
  // overlay six bytes later.
  const size_t groundAt = 28 + 3 * 36;
  // Each case spoils one thing. Byte 15 is the top byte of the height, so setting it to 1 turns 2
  // into 16777218. Tile index 3 is the first one beyond the three kinds.
  const Case cases[] = {
      {"magic", 0, 'X', "not a map file"},
      {"version", 4, 2, "unknown map file version"},
      {"width 0", 8, 0, "map size out of range"},
      {"height huge", 15, 1, "map size out of range"},
      {"tile width", 16, 4, "tile size out of range"},
      {"kinds 0", 24, 0, "tile kinds out of range"},
      {"cut short", good.size() - 1, -1, "map file size does not match its header"},
      {"header only", 20, -1, "not a map file"},
      {"ground index", groundAt + 1, 3, "tile index out of range"},
      {"ground empty", groundAt, kNoTile, "tile index out of range"},
      {"overlay index", groundAt + 6 + 2, 7, "tile index out of range"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = good;
    if (c.value < 0)
      file.resize(c.offset);
    else
      file[c.offset] = static_cast<uint8_t>(c.value);
    MapLayers read;
    const char* error = nullptr;
    EXPECT_FALSE(ParseMapFile(file.data(), file.size(), &read, &error)) << c.name;
    EXPECT_STREQ(error, c.error) << c.name;
    EXPECT_EQ(read.width, 0u) << c.name;  // nothing taken over
  }
}

TEST(MapFile, AiFilesMustFitTheirMap) {
  const std::vector<uint8_t> blocked = {0, 1, 0, 0, 1, 1};
  const std::vector<uint8_t> file = WriteAiFile(3, 2, blocked);
  std::vector<uint8_t> read;
  ASSERT_TRUE(ParseAiFile(file.data(), file.size(), 3, 2, &read));
  EXPECT_EQ(read, blocked);
  std::vector<uint8_t> untouched = {9};
  // 2 x 3 has the same six cells as 3 x 2, so the file's length cannot tell them apart: width and
  // height must each match.
  EXPECT_FALSE(ParseAiFile(file.data(), file.size(), 2, 3, &untouched));
  EXPECT_FALSE(ParseAiFile(file.data(), file.size() - 1, 3, 2, &untouched));
  EXPECT_EQ(untouched, std::vector<uint8_t>{9});
}

}  // namespace
