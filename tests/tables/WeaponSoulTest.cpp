// Weapon soul development levels, their experience (both read all-or-nothing) and the saint
// effect types with their reverse index.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tables/CConfigWeaponSoul.h"
#include "tests/tables/TableTestSupport.h"

namespace {

const char kDev[] = "Data\\Scp\\WeaponSoulDev.cse";
const char kExp[] = "Data\\Scp\\WeaponSoulExp.cse";
const char kSaint[] = "Data\\Scp\\SaintWeaponSoulETable.cse";

// A development row: level L's text is "L|L+1|L+2|L+3" unless text(L) says otherwise.
template <class Text>
std::string DevRow(int equipmentId, int first, int second, Text text) {
  // After the four leading cells come 60 level cells, for levels 0 to 59.
  return "name," + std::to_string(equipmentId) + "," + std::to_string(first) + "," +
         std::to_string(second) + "," + Cells(60, text);
}

std::string DevRow(int equipmentId, int first, int second) {
  return DevRow(equipmentId, first, second, [equipmentId](int level) {
    // The last two digits of the id choose the thousands: id 10001 at level 59 gives 1 * 1000 +
    // 59, so the text is "1059|1060|1061|1062". Ids with the same last two digits get equal texts.
    const int base = equipmentId % 100 * 1000 + level;
    return std::to_string(base) + "|" + std::to_string(base + 1) + "|" + std::to_string(base + 2) +
           "|" + std::to_string(base + 3);
  });
}

std::string ExpRow(int equipmentId, int experience) {
  return "name," + std::to_string(equipmentId) + "," +
         Cells(60, [experience](int level) { return std::to_string(experience + level); });
}

// The values a saint effect record points at, read as a module would.
std::vector<int32_t> Values(const SaintEffectRecord* record) {
  // The length is valueCount, not count: count is the number written in the row and can be larger
  // than the number of values stored.
  return std::vector<int32_t>(record->values, record->values + record->valueCount);
}

class WeaponSoulTest : public TableTest {
 protected:
  void WriteFiles(const std::vector<std::string>& dev, const std::vector<std::string>& exp) {
    // Two heading lines precede the rows in each file. Both files are rewritten on every call, so
    // an empty list leaves a file of headings only, not the previous rows.
    std::vector<std::string> devLines{"name,equipid", "desc"};
    devLines.insert(devLines.end(), dev.begin(), dev.end());
    WriteCse(kDev, Csv(devLines));
    std::vector<std::string> expLines{"name,equipid", "desc"};
    expLines.insert(expLines.end(), exp.begin(), exp.end());
    WriteCse(kExp, Csv(expLines));
  }
  void WriteSaint(const std::vector<std::string>& rows) {
    std::vector<std::string> lines{"type,name,count", "desc"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    WriteCse(kSaint, Csv(lines));
  }
  std::string Line(const char* text, const char* file, int id) {
    return Cp936("配置文件 ") + file + Cp936(" 装备ID= ") + std::to_string(id) + Cp936(text);
  }

  // Constructed with the fixture, before SetUp puts the manager and the trace into m_services, so
  // it can load only from the test body on.
  CConfigWeaponSoul m_souls{m_services};
};

TEST_F(WeaponSoulTest, LevelsMergeDevelopmentAndExperience) {
  // 10001 is in both files, 10002 only in the development file and 10009 only in the experience
  // file, which gives one id for each way the two can fail to match.
  WriteFiles({DevRow(10001, 7, 8), DevRow(10002, 1, 2)}, {ExpRow(10001, 100), ExpRow(10009, 5)});
  WriteSaint({});
  ASSERT_TRUE(m_souls.Load());
  EXPECT_EQ(Lines(), std::vector<std::string>{Line("  无法找到，与", kExp, 10009) + kDev +
                                              Cp936("文件不匹配")});  // only warns
  // Level 59 is the last cell of the row: its values start at 1059 as DevRow computes them, and
  // its experience is 100 + 59 = 159.
  const WeaponSoulLevelEntry* level = m_souls.WeaponSoulLevel(10001, 59);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->first, 7);
  EXPECT_EQ(level->second, 8);
  EXPECT_EQ(level->values[0], 1059);
  EXPECT_EQ(level->values[3], 1062);
  EXPECT_EQ(level->experience, 159);
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, 0)->experience, 100);
  // An id without an experience row gets no warning; its levels exist and hold -1 as experience.
  for (int l = 0; l < 60; ++l) EXPECT_EQ(m_souls.WeaponSoulLevel(10002, l)->experience, -1) << l;
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, 60), nullptr);
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, -1), nullptr);
  EXPECT_EQ(m_souls.WeaponSoulLevel(10003, 0), nullptr);
}

TEST_F(WeaponSoulTest, LevelTextsNeedFourNumbers) {
  struct Case {
    const char* text;
    bool accepted;
    int fourth;
  };
  // Four numbers separated by "|" must be readable from the start, and whatever follows the fourth
  // is ignored, so "4x" gives 4. Blanks and a sign may precede a number, but a blank before "|" is
  // refused. A number too large for 32 bits is held at 2147483647, and a lone "-" is no number.
  const Case cases[] = {
      {"1|2|3|4", true, 4}, {"1|2|3|4|5", true, 4}, {" 1| -2|+3|4x", true, 4},
      {"1|2|3", false, 0},  {"1,2,3,4", false, 0},  {"1 |2|3|4", false, 0},
      {"", false, 0},       {"a|b|c|d", false, 0},
      {"1|2|3|1234567890", true, 1234567890}, {"1|2|3|99999999999", true, 2147483647},
      {"1|2|3|-", false, 0},
  };
  for (const Case& c : cases) {
    ClearLines();
    // A new object for each case, so that levels from an accepted text cannot answer for a refused
    // one.
    CConfigWeaponSoul souls(m_services);
    // Only level 30 carries the text under test. A refused text there must also leave level 0
    // unreadable, since one bad cell rejects the whole file.
    WriteFiles({DevRow(10001, 0, 0,
                       [&c](int level) { return std::string(level == 30 ? c.text : "0|0|0|0"); })},
               {});
    WriteSaint({});
    EXPECT_EQ(souls.Load(), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_EQ(souls.WeaponSoulLevel(10001, 30)->values[3], c.fourth) << c.text;
      EXPECT_TRUE(Lines().empty()) << c.text;
    } else {
      EXPECT_EQ(Lines(), std::vector<std::string>{Line(" 数据有误", kDev, 10001)}) << c.text;
      EXPECT_EQ(souls.WeaponSoulLevel(10001, 0), nullptr) << c.text;
    }
    // Must run while souls still exists: it is destroyed at the end of this pass, but the manager
    // serves the next case too.
    UnregisterTables(m_services);
  }
}

TEST_F(WeaponSoulTest, ABadDevelopmentFileKeepsThePreviousContent) {
  WriteFiles({DevRow(10001, 1, 1)}, {ExpRow(10001, 10)});
  WriteSaint({});
  ASSERT_TRUE(m_souls.Load());
  // The repeated id comes in the third row, after two good ones, so the test also shows that rows
  // read before the error are not kept.
  WriteFiles({DevRow(10005, 1, 1), DevRow(10006, 1, 1), DevRow(10005, 2, 2)}, {});
  EXPECT_FALSE(Update(kDev));
  EXPECT_EQ(Lines(), std::vector<std::string>{Line("重复", kDev, 10005)});
  EXPECT_EQ(m_souls.WeaponSoulLevel(10005, 0), nullptr);
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, 0)->experience, 10);
  // A good development file replaces everything and resets every experience.
  WriteFiles({DevRow(10001, 3, 3), DevRow(10007, 1, 1)}, {});
  // Only the development file is read again here. The experience of 10 that 10001 had is gone
  // until an experience file naming that id is read.
  EXPECT_TRUE(Update(kDev));
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, 0)->first, 3);
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, 0)->experience, -1);
  EXPECT_NE(m_souls.WeaponSoulLevel(10007, 0), nullptr);
}

TEST_F(WeaponSoulTest, ExperienceUpToThirtyThousand) {
  // Level 0 gets 29941 and level 59 gets 29941 + 59 = 30000, the largest experience accepted.
  WriteFiles({DevRow(10001, 1, 1)}, {ExpRow(10001, 30000 - 59)});
  WriteSaint({});
  ASSERT_TRUE(m_souls.Load());
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, 59)->experience, 30000);
  // The first row is valid and would set level 0 to 1; the second exceeds the limit by one, at
  // level 7 only.
  WriteFiles({DevRow(10001, 1, 1)},
             {ExpRow(10001, 1), "name,10001," + Cells(60, [](int level) {
                                  return std::to_string(level == 7 ? 30001 : 2);
                                })});
  EXPECT_FALSE(Update(kExp));
  EXPECT_EQ(Lines(), std::vector<std::string>{Line("  经验大于30000", kExp, 10001)});
  // The failed file changed nothing, not even its first row.
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, 0)->experience, 30000 - 59);
}

TEST_F(WeaponSoulTest, ExperienceBeforeDevelopmentFindsNoIds) {
  WriteFiles({}, {ExpRow(10001, 5), ExpRow(10002, 5)});
  // Loading the file through the manager bypasses Load, which would have read the development file
  // first. Unknown ids are only warned about, so the result is still a success.
  EXPECT_NE(m_manager->Load(kExp, &m_souls), 0);
  const std::string unmatched = Cp936("  无法找到，与") + kDev + Cp936("文件不匹配");
  EXPECT_EQ(Lines(), (std::vector<std::string>{Line("", kExp, 10001) + unmatched,
                                               Line("", kExp, 10002) + unmatched}));
  EXPECT_EQ(m_souls.WeaponSoulLevel(10001, 0), nullptr);
}

TEST_F(WeaponSoulTest, SaintValuesFollowTheirCountAndTheReverseIndexTakesTheLatest) {
  WriteFiles({}, {});
  // After type, name and count come the values. Type 1 counts 5 but lists four, type 2 counts 2
  // but lists eight, and type 4 has a count of 0 beside one value.
  WriteSaint({"1,a,5,101,102,103,104", "2,b,2,201,202,203,204,205,206,207,208", "1,again,1,999",
              "3,c,2,102,301", "4,d,0,401"});
  ASSERT_TRUE(m_souls.Load());
  EXPECT_EQ(Lines(), std::vector<std::string>{Cp936("配置文件 ") + kSaint +
                                              Cp936(" 效果类型重复,效果类型ID:1")});
  const SaintEffectRecord* first = m_souls.FindSaintEffect(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->count, 5);
  // The smaller of count and the values present is stored: four for type 1, two for type 2. The
  // count itself stays as written.
  EXPECT_EQ(Values(first), (std::vector<int32_t>{101, 102, 103, 104}));
  EXPECT_EQ(m_souls.FindSaintEffect(2)->count, 2);
  EXPECT_EQ(Values(m_souls.FindSaintEffect(2)), (std::vector<int32_t>{201, 202}));
  EXPECT_EQ(m_souls.FindSaintEffect(4)->valueCount, 0);
  // With no values the pointer is null, so a reader must go by valueCount first.
  EXPECT_EQ(m_souls.FindSaintEffect(4)->values, nullptr);
  EXPECT_EQ(m_souls.FindSaintEffect(5), nullptr);

  const SaintEffectValueRecord* value = m_souls.FindSaintEffectByValue(103);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->effectType, 1);
  // Positions start at 1: 103 is the third value of type 1.
  EXPECT_EQ(value->position, 3);
  EXPECT_EQ(value->count, 5);
  // Only the reverse index moves to the later row; type 1 still lists 102 among its own values.
  const SaintEffectValueRecord* moved = m_souls.FindSaintEffectByValue(102);  // again in type 3
  EXPECT_EQ(moved->effectType, 3);
  EXPECT_EQ(moved->position, 1);
  EXPECT_EQ(moved->count, 2);
  EXPECT_EQ(m_souls.FindSaintEffectByValue(999), nullptr);  // the repeated row was skipped
  // 203 stands in the row of type 2 but beyond its count of 2, so it is not indexed.
  EXPECT_EQ(m_souls.FindSaintEffectByValue(203), nullptr);

  WriteSaint({"7,x,1,701"});
  EXPECT_TRUE(Update(kSaint));
  // A reload replaces the effects and the reverse index together; leftovers in either would point
  // at types that no longer exist.
  EXPECT_EQ(m_souls.FindSaintEffect(1), nullptr);
  EXPECT_EQ(m_souls.FindSaintEffectByValue(101), nullptr);
  EXPECT_EQ(m_souls.FindSaintEffectByValue(701)->effectType, 7);
}

// A module built by another compiler reads the record by its fixed offsets: type, count, the
// number of values and the pointer to them; the values stay put while later rows are read.
TEST_F(WeaponSoulTest, SaintEffectRecordReadsByItsFixedOffsets) {
  WriteFiles({}, {});
  WriteSaint({"6,f,9,601,602,603", "8,g,1,801,802", "9,h,4,901,902,903,904"});
  ASSERT_TRUE(m_souls.Load());
  const auto* bytes = reinterpret_cast<const unsigned char*>(m_souls.FindSaintEffect(6));
  ASSERT_NE(bytes, nullptr);
  int32_t fields[3];
  std::memcpy(fields, bytes, sizeof fields);
  EXPECT_EQ(fields[0], 6);
  EXPECT_EQ(fields[1], 9);
  EXPECT_EQ(fields[2], 3);
  const int32_t* values = nullptr;
  // The three 32-bit fields take 12 bytes. An 8-byte pointer must be aligned to 8, so four bytes
  // of padding put it at 16 in a 64-bit build.
  std::memcpy(&values, bytes + (sizeof(void*) == 4 ? 12 : 16), sizeof values);
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values[0], 601);
  EXPECT_EQ(values[2], 603);
  EXPECT_EQ(Values(m_souls.FindSaintEffect(8)), std::vector<int32_t>{801});
  EXPECT_EQ(Values(m_souls.FindSaintEffect(9)), (std::vector<int32_t>{901, 902, 903, 904}));
}

TEST_F(WeaponSoulTest, LoadStopsAtTheFirstFailingFileWithoutALineOfItsOwn) {
  WriteFiles({DevRow(10001, 1, 1)}, {});
  // The experience file is the second of the three to load: the development levels are already in
  // place when it fails, and the valid saint file is never reached.
  Remove(kExp);
  WriteSaint({"1,a,1,5"});
  EXPECT_FALSE(m_souls.Load());
  EXPECT_TRUE(Lines().empty());
  EXPECT_NE(m_souls.WeaponSoulLevel(10001, 0), nullptr);
  EXPECT_EQ(m_souls.FindSaintEffect(1), nullptr);
  // A path that is none of the three tables is refused.
  EXPECT_FALSE(m_souls.OnLoad(nullptr, nullptr, "Data\\Scp\\Other.cse"));
}

}  // namespace
