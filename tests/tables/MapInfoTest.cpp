// The map information table: keys and defaults, file order, copy-out capacities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/CConfigMapInfo.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Writes small map scripts, loads them into a CConfigMapInfo and checks the records that come
// back. Script wraps the map blocks, Map gives a block its id and name, and a test may append
// further keys to that text. The fixture only creates the table, so each test writes its file, or
// leaves it out, before calling Load. Unlike the malls, this table keeps repeated ids and refuses
// updates.
const char kPath[] = "Data\\Scp\\mapinfor.res";

// Puts a header block before the maps list. An empty vector still gives a maps block, only with
// nothing in it, and that loads as an empty table.
std::string Script(const std::vector<std::string>& maps) {
  std::string text = "header { version = 1 }\nmaps {\n";
  for (const std::string& map : maps) text += "  map {\n" + map + "  }\n";
  return text + "}\n";
}

std::string Map(int id, const std::string& name) {
  return "    mapid = " + std::to_string(id) + "\n    mapname = \"" + name + "\"\n";
}

class MapInfoTest : public TableTest {
 protected:
  CConfigMapInfo m_maps{m_services};
};

TEST_F(MapInfoTest, EveryKeyLandsInItsField) {
  // The values differ from the defaults (open 0, minimaprate 15), so a key that was not read would
  // show. The four relive points share no number, so points swapped between fields would show too.
  // Texts are read both quoted and bare.
  WriteRes(kPath, Script({Map(7, "town") +
                          "    applyserver = 3\n    open = 0\n    mapfile = town.map\n"
                          "    maifile = \"town.mai\"\n    minimapfile = town_mini.bmp\n"
                          "    worldmapfile = town_world.bmp\n    usedynamic = 0\n"
                          "    minimaprate = 15\n    staticrelivepoint = 1, 2, 3\n"
                          "    dynamicrelivepoint = 4, 5, 6\n    redstaticrelivepoint = 7, 8, 9\n"
                          "    reddynamicrelivepoint = 10, 11, 12\n    monstercreater = m.scp\n"
                          "    chunnelcreater = c.scp\n    boxcreater = b.scp\n"
                          "    backgroundmusic = 44\n    mapsizetile = 320, 240\n"
                          "    landfallpoint = 100, 200, 300\n"}));
  ASSERT_TRUE(m_maps.Load());
  const MapInfoRecord* map = m_maps.FindMapInfo(7);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->applyServer, 3);
  EXPECT_EQ(map->open, 0);
  EXPECT_STREQ(map->mapName, "town");
  EXPECT_STREQ(map->mapFile, "town.map");
  EXPECT_STREQ(map->aiFile, "town.mai");
  EXPECT_STREQ(map->miniMapFile, "town_mini.bmp");
  EXPECT_STREQ(map->worldMapFile, "town_world.bmp");
  EXPECT_EQ(map->useDynamic, 0);
  EXPECT_EQ(map->miniMapRate, 15);
  EXPECT_EQ(map->staticRelivePoint[2], 3);
  EXPECT_EQ(map->dynamicRelivePoint[0], 4);
  EXPECT_EQ(map->redStaticRelivePoint[1], 8);
  EXPECT_EQ(map->redDynamicRelivePoint[2], 12);
  EXPECT_STREQ(map->monsterCreater, "m.scp");
  EXPECT_STREQ(map->chunnelCreater, "c.scp");
  EXPECT_STREQ(map->boxCreater, "b.scp");
  EXPECT_EQ(map->backgroundMusic, 44);
  EXPECT_EQ(map->mapSizeTile[1], 240);
  EXPECT_EQ(map->landfallPoint[0], 100);
  EXPECT_EQ(map->landfallPoint[1], 200);  // a longer list fills only the two integers
  EXPECT_TRUE(Lines().empty());
}

TEST_F(MapInfoTest, MissingKeysTakeTheirDefaults) {
  // There is no mapid key either, so the record is stored under id 0 and looked up by it.
  WriteRes(kPath, Script({"    mapname = \"bare\"\n    staticrelivepoint = 1, 2\n"}));
  ASSERT_TRUE(m_maps.Load());
  const MapInfoRecord* map = m_maps.FindMapInfo(0);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->applyServer, 1);
  EXPECT_EQ(map->open, 1);
  EXPECT_EQ(map->useDynamic, 1);
  EXPECT_EQ(map->miniMapRate, 20);
  EXPECT_EQ(map->backgroundMusic, 0);
  EXPECT_STREQ(map->mapFile, "");
  EXPECT_EQ(map->staticRelivePoint[0], 1);
  EXPECT_EQ(map->staticRelivePoint[2], 0);  // a shorter list leaves the rest zero
  EXPECT_EQ(map->dynamicRelivePoint[0], 0);
  EXPECT_EQ(map->mapSizeTile[0], 0);
}

TEST_F(MapInfoTest, TextsAreCutTo259Bytes) {
  const std::string longName(300, 'q');
  WriteRes(kPath, Script({Map(1, longName)}));
  ASSERT_TRUE(m_maps.Load());
  // The name reads back as a C string of exactly 259 bytes, so the cut text still ends in a zero.
  EXPECT_EQ(std::string(m_maps.FindMapInfo(1)->mapName), longName.substr(0, 259));
}

TEST_F(MapInfoTest, RepeatedIdsAreKeptAndTheFirstIsFound) {
  WriteRes(kPath, Script({Map(1, "first"), Map(2, "other"), Map(1, "second")}));
  ASSERT_TRUE(m_maps.Load());
  // All three records count, and lookup takes the first in file order, so the second map with id 1
  // can be reached only by copying the table out.
  EXPECT_EQ(m_maps.MapInfoCount(), 3);
  EXPECT_STREQ(m_maps.FindMapInfo(1)->mapName, "first");
  EXPECT_EQ(m_maps.FindMapInfo(3), nullptr);
}

TEST_F(MapInfoTest, CopyMapInfosFillsUpToTheCapacity) {
  WriteRes(kPath, Script({Map(1, "a"), Map(2, "b"), Map(3, "c")}));
  ASSERT_TRUE(m_maps.Load());
  struct Case {
    int32_t capacity;
    bool result;
    int32_t countAfter;
  };
  // The count goes in as the capacity and comes out as the number of records copied. True needs
  // room to spare: with three maps, capacity 4 succeeds, while capacity 3 copies all three and
  // still returns false. A negative capacity copies nothing and is left as it was.
  const Case cases[] = {{5, true, 3}, {4, true, 3}, {3, false, 3}, {2, false, 2}, {1, false, 1},
                        {0, false, 0}, {-1, false, -1}};
  for (const Case& c : cases) {
    std::vector<MapInfoRecord> buffer(6);
    // Marks each slot, so that a write past the reported count shows up. No map in the script has
    // the id -7.
    for (MapInfoRecord& record : buffer) record.mapId = -7;
    int32_t count = c.capacity;
    EXPECT_EQ(m_maps.CopyMapInfos(buffer.data(), &count), c.result) << c.capacity;
    EXPECT_EQ(count, c.countAfter) << c.capacity;
    for (int i = 0; i < 6; ++i) {
      const int32_t expected = i < c.countAfter ? i + 1 : -7;
      EXPECT_EQ(buffer[i].mapId, expected) << "capacity " << c.capacity << " slot " << i;
    }
  }
  int32_t count = 3;
  // Without a buffer the call fails and leaves the count alone, so 3 here is the capacity passed
  // in, not a number of copied maps.
  EXPECT_FALSE(m_maps.CopyMapInfos(nullptr, &count));
  EXPECT_EQ(count, 3);
}

TEST_F(MapInfoTest, AnEmptyTableCopiesNothingAndSucceeds) {
  WriteRes(kPath, Script({}));
  ASSERT_TRUE(m_maps.Load());
  MapInfoRecord one;
  // One slot is more than the zero maps held, so the call succeeds and sets the count to 0.
  int32_t count = 1;
  EXPECT_TRUE(m_maps.CopyMapInfos(&one, &count));
  EXPECT_EQ(count, 0);
}

TEST_F(MapInfoTest, UpdatesAreRefused) {
  WriteRes(kPath, Script({Map(1, "a")}));
  ASSERT_TRUE(m_maps.Load());
  WriteRes(kPath, Script({Map(2, "b")}));
  // The file on disk now holds map 2, but the refused update leaves map 1 as the only record.
  EXPECT_FALSE(Update(kPath));
  EXPECT_EQ(m_maps.MapInfoCount(), 1);
  EXPECT_NE(m_maps.FindMapInfo(1), nullptr);
}

TEST_F(MapInfoTest, AScriptWithoutTheMapListFails) {
  // Here maps is the first block, without the header that Script puts before it. The load fails
  // and stores nothing, although the map inside is well formed.
  WriteRes(kPath, "maps {\n  map { mapid = 1 }\n}\n");
  EXPECT_FALSE(m_maps.Load());
  EXPECT_EQ(m_maps.MapInfoCount(), 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{LoadFailedLine(kPath)});
}

TEST_F(MapInfoTest, AMissingFileWritesTheLine) {
  EXPECT_FALSE(m_maps.Load());
  ASSERT_EQ(Lines().size(), 2u);  // the script reader's reason, then the table's line
  EXPECT_EQ(Lines()[1], LoadFailedLine(kPath));
}

}  // namespace
