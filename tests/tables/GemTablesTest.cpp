// Gem effect levels, quadrants, upgrades, samsara light bands, the fragment exchange and the
// gem inlay table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/CConfigEquipDiamond.h"
#include "tables/CConfigFragmentExchange.h"
#include "tables/CConfigMSEffectLevel.h"
#include "tables/CConfigMSQuadrant.h"
#include "tables/CConfigMSUpgradeProp.h"
#include "tables/CConfigSamsaraLight.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Checks six gem tables by writing small table files, loading them through the real table classes
// and asking the lookups for known rows, gaps and out-of-range keys. A file has to be on disk
// before Load; several tests then rewrite it and call Update, which reloads the same table object,
// so both the old and the new keys are asked for afterwards. Lines() gives the messages reported
// during the load, and tests compare it whole, so an extra message fails them too. The tables
// differ in how they treat a bad or repeated row, so the expectations of one must not be carried
// over to another.
class GemTablesTest : public TableTest {};

TEST_F(GemTablesTest, EffectLevelsAnswerTheEmptyRecordAndCutIdsToSixteenBits) {
  WriteCse("Data\\scp\\MSEffectLevel.cse",
           Csv({"id,text", "desc,x", "1," + Cp936("攻击提升一级"), "65537,wide", "65535,top",
                "2," + std::string(200, 't')}));
  CConfigMSEffectLevel table(m_services);
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(std::string(table.MSEffectLevel(1)->text), Cp936("攻击提升一级"));
  // The 200 characters written come back as 127. The std::string around the record's text makes
  // the comparison go by content; two char pointers would be compared by address.
  EXPECT_EQ(std::string(table.MSEffectLevel(2)->text), std::string(127, 't'));
  // A miss answers a record with id 0 and an empty text instead of null, so a caller has to test
  // effectId, not the pointer.
  const MSEffectLevelRecord* miss = table.MSEffectLevel(3);
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->effectId, 0);
  EXPECT_STREQ(miss->text, "");
  // Lookups are by 16 bits: the row of 65537 is never reached, 65537 finds id 1.
  EXPECT_EQ(table.MSEffectLevel(static_cast<uint16_t>(65537))->effectId, 1);
  EXPECT_STREQ(table.MSEffectLevel(65535)->text, "top");
}

// Columns 2 to 4 hold the quadrant followed by 1, 2 and 3, and columns 5 to 12 hold quadrant * 100
// plus their own column number. Quadrant 2 gives "2,name2,21,22,23,205,206" and so on up to 212,
// so a wrong value shows which column it was read from.
std::string QuadrantRow(int quadrant) {
  const std::string q = std::to_string(quadrant);
  return q + ",name" + q + "," + q + "1," + q + "2," + q + "3," +
         Cells(8, [quadrant](int i) { return std::to_string(quadrant * 100 + 5 + i); });
}

TEST_F(GemTablesTest, QuadrantsStoreNamesValuesAndBothWeightBlocks) {
  std::vector<std::string> lines{"quadrant,name"};
  // The rows go in from 8 down to 1, so the checks pass only if a row is stored by its quadrant
  // number and not by its place in the file.
  for (int q = 8; q >= 1; --q) lines.push_back(QuadrantRow(q));
  WriteCse("Data\\scp\\MSQuadrant.cse", Csv(lines));
  CConfigMSQuadrant table(m_services);
  ASSERT_TRUE(table.Load());
  for (int q = 1; q <= 8; ++q) {
    EXPECT_EQ(std::string(table.QuadrantName(q)), "name" + std::to_string(q));
    // The value index starts at 1; index 0 answers 0 just like an index that is too high.
    EXPECT_EQ(table.QuadrantValue(0, q), 0);
    EXPECT_EQ(table.QuadrantValue(1, q), q * 10 + 1);
    EXPECT_EQ(table.QuadrantValue(2, q), q * 10 + 2);
    EXPECT_EQ(table.QuadrantValue(3, q), q * 10 + 3);
    // Weights(0) comes from columns 5 to 8 and Weights(1) from columns 9 to 12. In both blocks the
    // groupB pair stands before the groupA pair, and the arrays are indexed by quadrant - 1.
    const auto& first = table.Weights(0);
    const auto& second = table.Weights(1);
    EXPECT_EQ(first.groupB[q - 1].first, q * 100 + 5);  // columns 5, 6
    EXPECT_EQ(first.groupB[q - 1].second, q * 100 + 6);
    EXPECT_EQ(first.groupA[q - 1].first, q * 100 + 7);  // columns 7, 8
    EXPECT_EQ(second.groupB[q - 1].second, q * 100 + 10);
    EXPECT_EQ(second.groupA[q - 1].second, q * 100 + 12);
  }
  // Outside quadrants 1 to 8, or value indexes 1 to 3, the lookups answer an empty name or 0, so
  // no caller needs a null check.
  EXPECT_STREQ(table.QuadrantName(0), "");
  EXPECT_STREQ(table.QuadrantName(9), "");
  EXPECT_EQ(table.QuadrantValue(1, 9), 0);
  EXPECT_EQ(table.QuadrantValue(1, 0), 0);
  EXPECT_EQ(table.QuadrantValue(4, 1), 0);
  EXPECT_EQ(table.QuadrantValue(-1, 1), 0);
}

TEST_F(GemTablesTest, AQuadrantOutsideOneToEightStopsTheLoad) {
  const char path[] = "Data\\scp\\MSQuadrant.cse";
  // The bad row stands between two good ones to show where the load stops: quadrant 2 is stored
  // before it, and quadrant 3 after it is not reached.
  WriteCse(path, Csv({"quadrant,name", QuadrantRow(2), "9,bad,1,1,1", QuadrantRow(3)}));
  CConfigMSQuadrant table(m_services);
  EXPECT_FALSE(table.Load());
  EXPECT_EQ(Lines(), std::vector<std::string>{LoadFailedLine(path)});
  EXPECT_STREQ(table.QuadrantName(2), "name2");  // rows before the bad one stay
  EXPECT_STREQ(table.QuadrantName(3), "");
  WriteCse(path, Csv({"quadrant,name", QuadrantRow(5)}));
  EXPECT_TRUE(Update(path));
  EXPECT_STREQ(table.QuadrantName(2), "");  // every load starts from empty
  EXPECT_STREQ(table.QuadrantName(5), "name5");
  // A cell without digits is refused like 0. The lowest int is tried because subtracting 1 from it
  // to get an array index would overflow, so the range has to be checked first.
  for (const char* number : {"0", "-2147483648", "x"}) {
    WriteCse(path, Csv({"quadrant,name", std::string(number) + ",bad,1,1,1"}));
    EXPECT_FALSE(Update(path)) << number;
  }
}

TEST_F(GemTablesTest, UpgradeLevelsAccumulatePerGemAndGapsAnswerNull) {
  const char path[] = "Data\\scp\\MSUpgrade.cse";
  // The eleven values count up from first: 10 gives values[0] = 10 and values[10] = 20.
  auto row = [](int order, int level, int gem, int first) {
    return std::to_string(order) + "," + std::to_string(level) + "," + std::to_string(gem) + "," +
           Cells(11, [first](int i) { return std::to_string(first + i); });
  };
  // Orders 0 to 3 and levels 1 to 50 are accepted. Orders 4 and -1 and levels 51 and 0 are
  // reported and skipped without failing the load, which gives two order lines and then two level
  // lines, in row order.
  WriteCse(path, Csv({"order,level,gem", "desc", row(0, 1, 61101, 10), row(0, 3, 61101, 30),
                      row(4, 1, 61101, 0), row(-1, 1, 61101, 0), row(1, 51, 61101, 0),
                      row(1, 0, 61102, 0), row(3, 50, 61101, 500), row(0, 3, 61101, 33)}));
  CConfigMSUpgradeProp table(m_services);
  ASSERT_TRUE(table.Load());
  const std::string order = Cp936("CConfigMSUpgradeProp脚本配置超出阶数最大限制。");
  const std::string level = Cp936("CConfigMSUpgradeProp脚本配置超出等级最大限制。");
  EXPECT_EQ(Lines(), (std::vector<std::string>{order, order, level, level}));
  ASSERT_NE(table.MSUpgradeLevel(0, 1, 61101), nullptr);
  EXPECT_EQ(table.MSUpgradeLevel(0, 1, 61101)->values[0], 10);
  EXPECT_EQ(table.MSUpgradeLevel(0, 1, 61101)->values[10], 20);
  EXPECT_EQ(table.MSUpgradeLevel(0, 2, 61101), nullptr);        // levels 1 and 3 only
  EXPECT_EQ(table.MSUpgradeLevel(0, 3, 61101)->values[0], 33);  // repeated level overwrites
  EXPECT_EQ(table.MSUpgradeLevel(3, 50, 61101)->level, 50);
  // The one row of order 1 for this gem had level 51 and was refused, so the order has no levels
  // although the gem exists.
  EXPECT_EQ(table.MSUpgradeLevel(1, 1, 61101), nullptr);
  EXPECT_EQ(table.MSUpgradeLevel(1, 1, 61102), nullptr);  // a skipped row creates no gem
  EXPECT_EQ(table.MSUpgradeLevel(4, 1, 61101), nullptr);
  EXPECT_EQ(table.MSUpgradeLevel(0, 0, 61101), nullptr);
  EXPECT_EQ(table.MSUpgradeLevel(0, 51, 61101), nullptr);
  WriteCse(path, Csv({"order,level,gem", "desc", row(2, 2, 7, 1)}));
  EXPECT_TRUE(Update(path));
  // A reload replaces the whole table: the old gem is gone, and gem 7 is found at level 2 although
  // it has no level 1.
  EXPECT_EQ(table.MSUpgradeLevel(0, 1, 61101), nullptr);
  EXPECT_NE(table.MSUpgradeLevel(2, 2, 7), nullptr);
}

// A row matches when the value is at least its threshold, and the first match wins. For 75 the row
// of 100 is not reached and the row of 50 is, so column 1 gives 21. The file therefore has to list
// its highest threshold first. A value below every threshold, or a column outside 1 to 5, gives 0.
TEST_F(GemTablesTest, SamsaraLightPicksTheFirstBandReachedInFileOrder) {
  const char path[] = "Data\\Scp\\SamsaraLightEffect.cse";
  WriteCse(path,
           Csv({"threshold,c1", "100,31,32,33,34,35", "50,21,22,23,24,25", "0,11,12,13,14,15"}));
  CConfigSamsaraLight table(m_services);
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(table.SamsaraLight(75, 1), 21);
  EXPECT_EQ(table.SamsaraLight(100, 5), 35);
  EXPECT_EQ(table.SamsaraLight(0, 2), 12);
  EXPECT_EQ(table.SamsaraLight(-1, 1), 0);
  EXPECT_EQ(table.SamsaraLight(75, 0), 0);
  EXPECT_EQ(table.SamsaraLight(75, 6), 0);
  // Rising thresholds: every value from 0 up reaches the first row.
  WriteCse(path, Csv({"threshold,c1", "0,11", "50,21", "100,31"}));
  EXPECT_TRUE(Update(path));
  EXPECT_EQ(table.SamsaraLight(75, 1), 11);
  EXPECT_EQ(table.SamsaraLight(1000, 1), 11);
}

const char kFragmentPath[] = "Data\\Scp\\FragmentExchange.cse";

TEST_F(GemTablesTest, FragmentExchangeReportsBadTypesAndRepeatedSales) {
  // Rows are counted from 0 after the header line: 7500 is row 0, the blank row is row 1, 7501 is
  // row 2 and the row of type 3 is row 3. That is the number in the reported line. Types 1 and 2
  // are accepted; a bad type drops its row but the load goes on.
  WriteCse(kFragmentPath,
           Csv({"type,name,saleid", "1,skipped,7500,1", ",,,", "1,a,7501,20001,60101,5,0,10,1,1",
                "3,b,7502,1", "2,c,7503,40003,60102,50,0,1,30,3", "1,d,7501,9"}));
  CConfigFragmentExchange table(m_services);
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         Cp936("配置文件 ") + kFragmentPath + Cp936(" 第3行数据出错！"),
                         Cp936("配置文件 ") + kFragmentPath + Cp936(" 销售ID= 7501重复")}));
  EXPECT_EQ(table.FindFragmentExchange(7500), nullptr);  // rows 0 and 1 are never read
  EXPECT_EQ(table.FindFragmentExchange(7502), nullptr);
  const FragmentExchangeRecord* repeated = table.FindFragmentExchange(7501);
  ASSERT_NE(repeated, nullptr);
  EXPECT_EQ(repeated->values[0], 9);  // the later row stays
  // The later row has one value only. The 0 here shows that it replaces the earlier record as a
  // whole, with nothing of 60101 left behind.
  EXPECT_EQ(repeated->values[1], 0);
  const FragmentExchangeRecord* second = table.FindFragmentExchange(7503);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->saleId, 7503);
  EXPECT_EQ(second->values[0], 40003);
  EXPECT_EQ(second->values[6], 3);
}

TEST_F(GemTablesTest, FragmentExchangeWithOnlyItsTwoHeadRowsIsEmpty) {
  WriteCse(kFragmentPath, Csv({"type,name,saleid", "1,a,7501,1", "1,b,7502,2"}));
  CConfigFragmentExchange table(m_services);
  ASSERT_TRUE(table.Load());
  EXPECT_TRUE(Lines().empty());
  // Both rows after the header look like valid sales, yet they count as head rows and are passed
  // over without a line.
  EXPECT_EQ(table.FindFragmentExchange(7501), nullptr);
  // With two filler rows in front, the sale becomes row 2 and is read, even though it has no value
  // cells.
  WriteCse(kFragmentPath, Csv({"type,name", "h", "h", "2,x,7600"}));
  EXPECT_TRUE(Update(kFragmentPath));
  EXPECT_NE(table.FindFragmentExchange(7600), nullptr);
}

TEST_F(GemTablesTest, AMissingFragmentFileFailsWithoutALine) {
  CConfigFragmentExchange table(m_services);
  EXPECT_FALSE(table.Load());
  EXPECT_TRUE(Lines().empty());
}

const char kDiamondPath[] = "Data\\scp\\WorkSkillScp\\EquipDiamond.cse";

// The last twelve cells count up from the id's last two digits: 61101 gives 1 to 12.
std::string Gem(int id, int level, int group, int value) {
  return std::to_string(id) + ",gem," + std::to_string(level) + "," + std::to_string(group) + "," +
         std::to_string(value) + "," +
         Cells(12, [id](int i) { return std::to_string(id % 100 + i); });
}

TEST_F(GemTablesTest, GemLevelsWithinGroups) {
  // Levels and groups are kept in 8 bits: 258 becomes level 2, 256 becomes level 0 and group 260
  // becomes group 4. The lookups below work on these stored values, not on the ones in the file.
  WriteCse(kDiamondPath,
           Csv({"gemid,name,level,group,value", Gem(61101, 1, 1, 101), Gem(61102, 2, 1, 102),
                Gem(61103, 3, 1, 103), Gem(61201, 258, 2, 201), Gem(61202, 3, 2, 202),
                Gem(61301, 255, 3, 301), Gem(61302, 256, 3, 302), Gem(61401, 7, 260, 401)}));
  CConfigEquipDiamond table(m_services);
  ASSERT_TRUE(table.Load());
  EXPECT_TRUE(Lines().empty());
  const EquipDiamondRecord* first = table.FindDiamond(61101);  // row 0 is data
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, 101);
  EXPECT_EQ(first->values[0], 1);
  EXPECT_EQ(first->values[11], 12);
  EXPECT_EQ(first->fill[0], 0);
  EXPECT_EQ(first->fill[1], 0);
  EXPECT_EQ(table.FindDiamond(61201)->level, 2);  // 258 stored as its low 8 bits
  EXPECT_EQ(table.FindDiamond(61401)->group, 4);
  EXPECT_EQ(table.FindDiamond(1), nullptr);

  EXPECT_EQ(table.FindDiamondByValue(102)->gemId, 61102);
  EXPECT_EQ(table.FindDiamondByValue(999), nullptr);

  EXPECT_EQ(table.FindNextDiamondLevel(61101)->gemId, 61102);
  EXPECT_EQ(table.FindNextDiamondLevel(61201)->gemId, 61202);  // level 2 -> 3
  EXPECT_EQ(table.FindNextDiamondLevel(61103), nullptr);       // the highest of its group
  // In 8 bits 255 + 1 would be 0, which is the stored level of 61302 in the same group, so the
  // lookup must not wrap around to it.
  EXPECT_EQ(table.FindNextDiamondLevel(61301), nullptr);       // 255 has no next level
  EXPECT_EQ(table.FindNextDiamondLevel(61302), nullptr);       // 256 is level 0; no level 1
  EXPECT_EQ(table.FindNextDiamondLevel(12345), nullptr);

  EXPECT_EQ(table.MaxDiamondLevel(61101), 3);
  EXPECT_EQ(table.MaxDiamondLevel(61202), 3);
  EXPECT_EQ(table.MaxDiamondLevel(61302), 255);
  EXPECT_EQ(table.MaxDiamondLevel(61401), 7);  // alone in its group
  // An unknown gem gives -1, since 0 is a level that a gem can really have.
  EXPECT_EQ(table.MaxDiamondLevel(12345), -1);
}

// Unlike a repeated sale in the fragment exchange, a repeated gem id ends the load: the first
// record of gem 1 keeps its level 1, and gem 4 after the repeat is not stored. The one line
// reported names the id.
TEST_F(GemTablesTest, ARepeatedGemFailsTheLoadKeepingEarlierRows) {
  WriteCse(kDiamondPath,
           Csv({"gemid,name", Gem(1, 1, 1, 1), Gem(2, 2, 1, 2), Gem(1, 3, 1, 3), Gem(4, 4, 1, 4)}));
  CConfigEquipDiamond table(m_services);
  EXPECT_FALSE(table.Load());
  EXPECT_EQ(Lines(), std::vector<std::string>{Cp936("配置文件 ") + kDiamondPath +
                                              Cp936(" 宝石ID= 1, 重复")});
  EXPECT_EQ(table.FindDiamond(1)->level, 1);
  EXPECT_NE(table.FindDiamond(2), nullptr);
  EXPECT_EQ(table.FindDiamond(4), nullptr);
  EXPECT_STREQ(table.FileName(), kDiamondPath);
}

}  // namespace
