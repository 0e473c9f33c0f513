// The four malls and the trade mall: categories, repeated sales, gift packs against the goods
// table (strict in the trade mall, reported only in the exchange mall) and trade groups.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CConfigGoods.h"
#include "tables/CConfigMall.h"
#include "tables/CConfigTradeMall.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Builds mall files row by row, writes them where the tables read them, and checks the lookups and
// the trace lines after each load. A test fills Sale values, MallFile turns them into text through
// Row, and WriteCse stores the text for Load. The fixture loads a small goods table first, because
// gift packs are checked against its stack sizes. The annual, cross-server, exchange and Xmas
// files answer lookups as kinds 1 to 4. The trade tests keep one table in their fixture, so a
// second LoadTrade within a test is a reload.
struct PackGoods {
  int id, second, count;
};

// One row of a mall file. The defaults make a valid sale of category 1 without goods, so a test
// sets only the fields it is about.
struct Sale {
  int saleId = 0;
  int category = 1;
  int buyAtOnce = 1;                             // column 8
  int groupKey = 0;                              // column 12
  int packCount = kGoodsCount;                   // column 15
  // Marks "no count given": Row then writes goods.size(). A test that needs a count at odds with
  // the goods sets packCount itself, as with 2147483647 or -3.
  static constexpr int kGoodsCount = INT32_MIN;  // column 15 is the number of goods
  std::vector<PackGoods> goods;
};

// Lays out 19 fixed cells, then three cells (id, second, count) for each of the goods, so the
// goods at index j start at column 19 + 3 * j. Cells not set here stay "0".
std::string Row(const Sale& sale) {
  std::vector<std::string> cells(19, "0");
  cells[0] = std::to_string(sale.saleId);
  cells[1] = std::to_string(sale.category);
  cells[2] = "sale" + std::to_string(sale.saleId);
  cells[3] = "30";
  cells[4] = "44";  // never read
  cells[5] = "5";
  cells[8] = std::to_string(sale.buyAtOnce);
  cells[12] = std::to_string(sale.groupKey);
  cells[15] = std::to_string(
      sale.packCount != Sale::kGoodsCount ? sale.packCount : static_cast<int>(sale.goods.size()));
  cells[16] = "short";
  cells[17] = "long text";
  cells[18] = "18";
  for (const PackGoods& goods : sale.goods) {
    cells.push_back(std::to_string(goods.id));
    cells.push_back(std::to_string(goods.second));
    cells.push_back(std::to_string(goods.count));
  }
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
  return line;
}

// The rows follow a single header line directly. With no sales the file holds the header alone,
// which still loads as an empty mall.
std::string MallFile(const std::vector<Sale>& sales) {
  std::vector<std::string> lines{"saleid,category,name"};
  for (const Sale& sale : sales) lines.push_back(Row(sale));
  return Csv(lines);
}

class MallTablesTest : public TableTest {
 protected:
  // Goods 20001 stacks to 20, goods 20002 to 99 (medicaments); the other goods files are empty.
  void SetUp() override {
    TableTest::SetUp();
    // Every goods path gets a header-only file first. The medicament file is written after the
    // loop, so no empty file can replace its two goods.
    for (const char* path : CConfigGoods::kPaths) WriteCse(path, Csv({"id"}));
    WriteCse("Data\\Scp\\Medicament.cse", Csv({"id,name,class", "desc", "20001,pill,2,0,0,0,0,0,20",
                                               "20002,herb,2,0,0,0,0,0,99"}));
    ASSERT_TRUE(m_goods.Load());
    // Drops whatever loading the goods traced, so that the tests can compare Lines() with the
    // mall's own lines exactly.
    ClearLines();
  }

  // The expected trace line for one sale. Only the Chinese pieces go through Cp936; the path and
  // the number are plain ASCII. Line("重复", kCrossServer, 1) ends in "销售ID= 1重复".
  std::string Line(const char* text, const std::string& path, int saleId) {
    return Cp936("配置文件 ") + path + Cp936(" 销售ID= ") + std::to_string(saleId) + Cp936(text);
  }

  // The malls borrow these goods, so the table has to outlive them: tests create their malls as
  // locals, and TradeMallTest adds its own as a later member, which is destroyed first.
  CConfigGoods m_goods{m_services};
};

const char kAnnual[] = "Data\\Scp\\AnnualMall.cse";
const char kCrossServer[] = "Data\\Scp\\CrossSvrMall.cse";
const char kExchange[] = "Data\\Scp\\DuihuanMall.cse";
const char kXmas[] = "Data\\Scp\\XmasMall.cse";
const char kTrade[] = "Data\\Scp\\WQTrade.cse";

TEST_F(MallTablesTest, SaleColumnsAndTheLowerCategoryWins) {
  Sale a;
  a.saleId = 7101;
  a.category = 2;
  a.goods = {{20001, 7, 3}, {20002, 8, 4}};
  // The same sale id in another category is not a repeat. Category 2 stands first in the file, so
  // finding category 1 below shows that the lower number decides, not the row order.
  Sale b = a;
  b.category = 1;
  b.goods = {};
  WriteCse(kAnnual, MallFile({a, b}));
  for (const char* path : {kCrossServer, kExchange, kXmas}) WriteCse(path, MallFile({}));
  CConfigMall malls(m_services, m_goods);
  ASSERT_TRUE(malls.Load());
  EXPECT_TRUE(Lines().empty());
  const MallSaleRecord* found = malls.FindMallSale(7101, 1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->category, 1);
  // The category comes first and the kind second. The record of category 2 is still kept whole
  // beside the one that FindMallSale prefers.
  const MallCategory* second = malls.FindMallCategory(2, 1);
  ASSERT_NE(second, nullptr);
  const MallSaleRecord& sale = second->at(7101);
  EXPECT_STREQ(sale.name, "sale7101");
  EXPECT_EQ(sale.values[0], 30);  // column 3
  EXPECT_EQ(sale.values[1], 5);   // column 5: column 4 is skipped
  EXPECT_EQ(sale.values[kMallValueBuyAtOnce], 1);
  EXPECT_EQ(sale.values[kMallValuePackCount], 2);
  EXPECT_STREQ(sale.shortText, "short");
  EXPECT_STREQ(sale.longText, "long text");
  EXPECT_EQ(sale.value, 18);
  EXPECT_EQ(sale.goods[0].goodsId, 20001);
  EXPECT_EQ(sale.goods[0].second, 7);
  EXPECT_EQ(sale.goods[0].count, 3);
  EXPECT_EQ(sale.goods[1].goodsId, 20002);
  EXPECT_EQ(sale.goods[2].goodsId, 0);
  // Kinds outside 1 to 4 give null from both lookups instead of reaching a neighbouring mall.
  for (int kind : {0, 5, -1}) {
    EXPECT_EQ(malls.FindMallSale(7101, kind), nullptr) << kind;
    EXPECT_EQ(malls.FindMallCategory(1, kind), nullptr) << kind;
  }
  EXPECT_EQ(malls.FindMallSale(7101, 2), nullptr);
  EXPECT_EQ(malls.FindMallCategory(3, 1), nullptr);
}

TEST_F(MallTablesTest, OnlyTheExchangeMallReportsItsGiftPacks) {
  Sale zero;
  zero.saleId = 7301;
  zero.goods = {{0, 0, 1}};
  Sale tooMany;
  tooMany.saleId = 7302;
  // Goods 20001 stack to 20, so 21 is reported and exactly 20 is not. Goods 30000 are in no goods
  // file and count as stacking to 0, so even one is too many.
  tooMany.goods = {{20001, 0, 21}, {20001, 0, 20}, {30000, 0, 1}};
  for (const char* path : {kAnnual, kCrossServer, kExchange, kXmas})
    WriteCse(path, MallFile({zero, tooMany}));
  CConfigMall malls(m_services, m_goods);
  ASSERT_TRUE(malls.Load());
  // The same two sales are in all four files, yet the lines name only the exchange mall. A pack
  // entry with id 0 earns two lines here, because checking goes on after a finding.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         Line(" 礼包内物品数量出错", kExchange, 7301),
                         Line(" 物品ID= 0超过叠加数量", kExchange, 7301),  // goods 0 stacks to 0
                         Line(" 物品ID= 20001超过叠加数量", kExchange, 7302),
                         Line(" 物品ID= 30000超过叠加数量", kExchange, 7302),  // unknown goods: 0
                     }));
  for (int kind = 1; kind <= 4; ++kind) {
    EXPECT_NE(malls.FindMallSale(7301, kind), nullptr) << kind;  // stored all the same
    EXPECT_EQ(malls.FindMallSale(7302, kind)->goods[0].count, 21) << kind;
  }
}

TEST_F(MallTablesTest, ARepeatedSaleInOneCategoryFailsItsFileAndStopsTheLoad) {
  Sale first;
  first.saleId = 1;
  Sale other;
  other.saleId = 2;
  WriteCse(kAnnual, MallFile({first}));
  // The third row repeats sale 1 within category 1 and ends the reading there. The row after it,
  // with sale id 0, shows that nothing behind the repeat is stored.
  WriteCse(kCrossServer, MallFile({first, other, first, Sale{}}));
  WriteCse(kExchange, MallFile({first}));
  WriteCse(kXmas, MallFile({first}));
  CConfigMall malls(m_services, m_goods);
  EXPECT_FALSE(malls.Load());
  EXPECT_EQ(Lines(), std::vector<std::string>{Line("重复", kCrossServer, 1)});
  EXPECT_NE(malls.FindMallSale(1, 1), nullptr);
  EXPECT_NE(malls.FindMallSale(2, 2), nullptr);  // sales read before it stay
  EXPECT_EQ(malls.FindMallSale(0, 2), nullptr);
  EXPECT_EQ(malls.FindMallSale(1, 3), nullptr);  // later files never loaded
  // Without content a known path fails, and so does a path that belongs to none of the four malls.
  EXPECT_FALSE(malls.OnLoad(nullptr, nullptr, kAnnual));
  EXPECT_FALSE(malls.OnLoad(nullptr, nullptr, "Data\\Scp\\OtherMall.cse"));
}

TEST_F(MallTablesTest, AReloadReplacesOnlyItsOwnKind) {
  Sale sale;
  sale.saleId = 9;
  for (const char* path : {kAnnual, kCrossServer, kExchange, kXmas})
    WriteCse(path, MallFile({sale}));
  CConfigMall malls(m_services, m_goods);
  ASSERT_TRUE(malls.Load());
  Sale replacement;
  replacement.saleId = 10;
  // Only the Xmas file changes before the update, so kind 4 must swap sale 9 for sale 10 while the
  // other kinds keep what they loaded.
  WriteCse(kXmas, MallFile({replacement}));
  EXPECT_TRUE(Update(kXmas));
  EXPECT_EQ(malls.FindMallSale(9, 4), nullptr);
  EXPECT_NE(malls.FindMallSale(10, 4), nullptr);
  EXPECT_NE(malls.FindMallSale(9, 1), nullptr);
  EXPECT_NE(malls.FindMallSale(9, 3), nullptr);
}

TEST_F(MallTablesTest, NeverMoreThanTenGiftPackGoodsAreStored) {
  Sale big;
  big.saleId = 5;
  // Twelve goods for ten slots. The counts run from 1 to 12, within the 99 that goods 20002 stack
  // to, so no stack finding can fail the trade mall's load.
  for (int j = 0; j < 12; ++j) big.goods.push_back({20002, j, j + 1});
  Sale huge = big;
  huge.saleId = 6;
  huge.packCount = 2147483647;
  Sale negative = big;
  negative.saleId = 8;
  negative.packCount = -3;
  for (const char* path : {kAnnual, kCrossServer, kExchange, kXmas}) {
    WriteCse(path, MallFile({big, huge, negative}));
  }
  WriteCse(kTrade, MallFile({big, huge, negative}));
  CConfigMall malls(m_services, m_goods);
  CConfigTradeMall trade(m_services, m_goods);
  ASSERT_TRUE(malls.Load());
  ASSERT_TRUE(trade.Load());
  // A true count of 12 and a claimed 2147483647 both end as kMallPackGoods. The last slot, index
  // 9, holds the goods written with j = 9, whose count is 10.
  for (const MallSaleRecord* sale : {malls.FindMallSale(5, 1), malls.FindMallSale(6, 3),
                                     trade.FindTradeSale(5), trade.FindTradeSale(6)}) {
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->values[kMallValuePackCount], kMallPackGoods);
    EXPECT_EQ(sale->goods[9].count, 10);
  }
  EXPECT_EQ(malls.FindMallSale(5, 1)->goods[9].second, 9);
  EXPECT_EQ(trade.FindTradeSale(5)->goods[9].second, 0);     // the trade mall reads no second value
  EXPECT_EQ(malls.FindMallSale(8, 1)->goods[0].goodsId, 0);  // a negative count reads nothing
}

class TradeMallTest : public MallTablesTest {
 protected:
  // Rewrites the trade file and loads it into the same table. Trace lines are not cleared here, so
  // a test that loads repeatedly calls ClearLines itself where it matters.
  bool LoadTrade(const std::vector<Sale>& sales) {
    WriteCse(kTrade, MallFile(sales));
    return m_trade.Load();
  }
  std::string TradeLine(const char* text, int saleId) { return Line(text, kTrade, saleId); }
  CConfigTradeMall m_trade{m_services, m_goods};
};

TEST_F(TradeMallTest, GroupsCollectCategoryTwoSalesInFileOrder) {
  Sale a, b, c, d;
  a.saleId = 7003, a.category = 2, a.groupKey = 1;
  b.saleId = 7005, b.category = 2, b.groupKey = 2;
  c.saleId = 7004, c.category = 2, c.groupKey = 1;
  // Shares group key 1 but has category 1, so it must stay out of the group while FindTradeSale
  // still finds it.
  d.saleId = 7001, d.category = 1, d.groupKey = 1;
  ASSERT_TRUE(LoadTrade({a, b, c, d}));
  ASSERT_NE(m_trade.TradeGroup(1), nullptr);
  EXPECT_EQ(*m_trade.TradeGroup(1), (SaleIdList{7003, 7004}));
  EXPECT_EQ(*m_trade.TradeGroup(2), SaleIdList{7005});
  EXPECT_EQ(m_trade.TradeGroup(3), nullptr);
  EXPECT_EQ(m_trade.TradeGroupCount(), 2);
  EXPECT_EQ(m_trade.TradeCategory(2)->size(), 3u);
  EXPECT_EQ(m_trade.FindTradeSale(7001)->category, 1);
  EXPECT_EQ(m_trade.TradeCategory(3), nullptr);
  // A reload starts from nothing: with only a category 1 sale left there are no groups, and the
  // earlier sales are gone.
  ASSERT_TRUE(LoadTrade({d}));
  EXPECT_EQ(m_trade.TradeGroupCount(), 0);
  EXPECT_EQ(m_trade.FindTradeSale(7003), nullptr);
}

TEST_F(TradeMallTest, GiftPacksMayBeBoughtOneAtATime) {
  Sale one;
  one.saleId = 7006, one.category = 3, one.buyAtOnce = 1, one.goods = {{20001, 0, 20}};
  Sale other = one;
  // Same sale id, same goods, but category 1: buying 5 at once is accepted here, while category 3
  // is held to 1 below.
  other.category = 1, other.buyAtOnce = 5;
  EXPECT_TRUE(LoadTrade({one, other}));
  EXPECT_TRUE(Lines().empty());
  Sale two = one;
  two.buyAtOnce = 2;
  Sale after = one;
  after.saleId = 7007;
  // The load stops at the first bad row, so sale 7007, valid in itself, is never stored.
  EXPECT_FALSE(LoadTrade({two, after}));
  EXPECT_EQ(Lines(),
            std::vector<std::string>{TradeLine(" 礼包单次购买数量出错，数量不能超过1", 7006)});
  EXPECT_EQ(m_trade.FindTradeSale(7007), nullptr);
}

TEST_F(TradeMallTest, AnyGiftPackFindingFailsTheLoad) {
  struct Case {
    PackGoods goods;
    std::string line;
  };
  Sale good;
  good.saleId = 1, good.goods = {{20002, 0, 99}};
  const Case cases[] = {
      {{0, 0, 1}, TradeLine(" 礼包内物品数量出错", 7)},
      {{20001, 0, 21}, TradeLine(" 物品ID= 20001超过叠加数量", 7)},
      {{31000, 0, 1}, TradeLine(" 物品ID= 31000超过叠加数量", 7)},
  };
  for (const Case& c : cases) {
    ClearLines();
    Sale bad;
    // The first goods in the pack are fine, so the finding has to come from the second entry.
    // Unlike in the exchange mall, goods id 0 gives a single line, because the first finding ends
    // the load.
    bad.saleId = 7, bad.goods = {{20001, 0, 1}, c.goods};
    EXPECT_FALSE(LoadTrade({good, bad})) << c.line;
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
    // Rows read before the bad one stay in the table even though Load returned false; the bad sale
    // itself is not kept.
    EXPECT_NE(m_trade.FindTradeSale(1), nullptr);
    EXPECT_EQ(m_trade.FindTradeSale(7), nullptr);
  }
  ClearLines();
  EXPECT_FALSE(LoadTrade({good, good}));
  EXPECT_EQ(Lines(), std::vector<std::string>{TradeLine("重复", 1)});
}

TEST_F(TradeMallTest, AMissingFileFailsWithoutALine) {
  EXPECT_FALSE(m_trade.Load());
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
