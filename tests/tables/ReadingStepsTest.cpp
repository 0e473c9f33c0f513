// The reading steps every table shares: text copies, the row walk, the load operation and the
// three update rules.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tables/reading/ConfigTable.h"
#include "tables/reading/TableReading.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// A table of first cells, read from a chosen start row, following a chosen update rule.
template <UpdateRule Rule>
class FirstCells : public CConfigTable<FirstCells<Rule>, Rule> {
 public:
  // The start row is fixed for each object, so one class can stand for tables that skip a
  // different number of rows.
  FirstCells(TableServices& services, int32_t firstRow)
      : CConfigTable<FirstCells<Rule>, Rule>(services), m_firstRow(firstRow) {}
  // Opens the inherited load to the tests. The base depends on the template parameter, so the call
  // needs this-> to be found.
  bool Load(const char* path, LoadReport report) { return this->LoadFile(path, report); }
  // Counts the call before looking at the table, so reads also includes refused calls. Clearing
  // cells first makes each successful read a replacement; a null table returns before that and
  // leaves the old cells.
  bool Read(ITableObject* table, ResScriptNode*, const char*) {
    ++reads;
    if (table == nullptr) return false;
    cells.clear();
    return ForEachRow(table, m_firstRow, [this](const TableRow& row) {
      cells.push_back(row.Int(0));
      // Answering false ends the walk and makes it fail. With stopAfter at 2, the first row gives
      // 1 < 2 and goes on, the second gives 2 < 2 and stops, and both cells are already stored.
      return cells.size() < stopAfter;
    });
  }
  std::vector<int32_t> cells;
  // Larger than the row count of the scripts here, so the walk runs to the end unless a test
  // lowers it.
  size_t stopAfter = 1000;
  int reads = 0;

 private:
  int32_t m_firstRow;
};

using ReloadTable = FirstCells<UpdateRule::kReload>;

class ReadingStepsTest : public TableTest {};

// The limit comes from the array's type, as no size is passed. Eight letters are the first length
// that loses one in an array of 8, and a null text gives an empty string.
TEST(CopyText, TruncatesToTheArraySizeMinusOne) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {{"abc", "abc"}, {"abcdefg", "abcdefg"}, {"abcdefgh", "abcdefg"},
                        {"abcdefghijk", "abcdefg"}, {"", ""}, {nullptr, ""}};
  for (const Case& c : cases) {
    char buffer[8];
    // Filling with 'x' exposes a copy that forgets its terminating zero.
    std::memset(buffer, 'x', sizeof buffer);
    CopyText(buffer, c.text);
    EXPECT_STREQ(buffer, c.expected);  // at most 7 bytes and the terminating zero
  }
  // An array of one has room only for the terminating zero.
  char none[1] = {'x'};
  CopyText(none, "abc");
  EXPECT_EQ(none[0], '\0');
}

TEST_F(ReadingStepsTest, RowWalkStartsAtTheTablesFirstRow) {
  WriteCse("t.cse", Csv({"key", "10", "11", "12"}));
  // Rows count from 0 after the header. Start 1 leaves 11 and 12; starts 3 and 5 lie past the last
  // row and give an empty table, which still counts as a successful load.
  for (int32_t first : {0, 1, 2, 3, 5}) {
    ReloadTable table(m_services, first);
    ASSERT_TRUE(table.Load("t.cse", LoadReport::kWriteLine));
    std::vector<int32_t> expected;
    for (int32_t value = 10 + first; value <= 12; ++value) expected.push_back(value);
    EXPECT_EQ(table.cells, expected) << "first row " << first;
  }
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ReadingStepsTest, HeaderOnlyFileGivesAnEmptyTable) {
  WriteCse("t.cse", Csv({"key,value"}));
  ReloadTable table(m_services, 1);
  EXPECT_TRUE(table.Load("t.cse", LoadReport::kWriteLine));
  EXPECT_TRUE(table.cells.empty());
}

// A stopped walk turns into a failed load with its line, but the rows read so far stay in the
// table. Nothing is rolled back.
TEST_F(ReadingStepsTest, ReaderStoppingEarlyFailsTheLoadWithTheLine) {
  WriteCse("t.cse", Csv({"key", "1", "2", "3"}));
  ReloadTable table(m_services, 0);
  table.stopAfter = 2;
  EXPECT_FALSE(table.Load("t.cse", LoadReport::kWriteLine));
  EXPECT_EQ(table.cells, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Lines(), std::vector<std::string>{LoadFailedLine("t.cse")});
}

TEST_F(ReadingStepsTest, LoadOperationReportsAsAsked) {
  ReloadTable table(m_services, 1);
  EXPECT_FALSE(table.Load("Data\\Scp\\missing.cse", LoadReport::kWriteLine));
  EXPECT_EQ(Lines(), std::vector<std::string>{LoadFailedLine("Data\\Scp\\missing.cse")});
  // Without this the line of the first attempt would hide whether the silent one wrote anything.
  ClearLines();
  EXPECT_FALSE(table.Load("Data\\Scp\\missing.cse", LoadReport::kSilent));
  EXPECT_TRUE(Lines().empty());

  // With a trace but no manager the load fails before the reader is called, and no line is written
  // although one was asked for.
  TableServices noManager;
  noManager.trace = &m_trace;
  WriteCse("t.cse", Csv({"key", "1"}));
  ReloadTable orphan(noManager, 0);
  EXPECT_FALSE(orphan.Load("t.cse", LoadReport::kWriteLine));
  EXPECT_EQ(orphan.reads, 0);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ReadingStepsTest, ReloadReplacesTheContentWithTheNewFile) {
  WriteCse("t.cse", Csv({"key", "1", "2", "3"}));
  ReloadTable table(m_services, 0);
  ASSERT_TRUE(table.Load("t.cse", LoadReport::kWriteLine));
  WriteCse("t.cse", Csv({"key", "7"}));
  EXPECT_TRUE(Update("t.cse"));
  EXPECT_EQ(table.cells, std::vector<int32_t>{7});
  // One read for the load and one for the update.
  EXPECT_EQ(table.reads, 2);
}

TEST_F(ReadingStepsTest, RefuseKeepsTheContentAndAnswersFalse) {
  WriteCse("t.cse", Csv({"key", "1", "2"}));
  FirstCells<UpdateRule::kRefuse> table(m_services, 0);
  ASSERT_TRUE(table.Load("t.cse", LoadReport::kWriteLine));
  WriteCse("t.cse", Csv({"key", "7"}));
  EXPECT_FALSE(Update("t.cse"));
  EXPECT_EQ(table.cells, (std::vector<int32_t>{1, 2}));
  // The count stays at 1, so the update is refused without calling the reader at all.
  EXPECT_EQ(table.reads, 1);
}

// Under this rule too the load and the update each cost a single read, so the total of 2 also
// shows that neither notification reads twice.
TEST_F(ReadingStepsTest, ReaderInUpdateServesBothNotifications) {
  WriteCse("t.cse", Csv({"key", "1", "2"}));
  FirstCells<UpdateRule::kReaderInUpdate> table(m_services, 0);
  ASSERT_TRUE(table.Load("t.cse", LoadReport::kWriteLine));
  EXPECT_EQ(table.cells, (std::vector<int32_t>{1, 2}));
  WriteCse("t.cse", Csv({"key", "9"}));
  EXPECT_TRUE(Update("t.cse"));
  EXPECT_EQ(table.cells, std::vector<int32_t>{9});
  EXPECT_EQ(table.reads, 2);
}

// Both notifications pass on the reader's false for a null table.
TEST_F(ReadingStepsTest, NullTableArgumentIsRefusedByTheReader) {
  ReloadTable table(m_services, 0);
  EXPECT_FALSE(table.OnLoad(nullptr, nullptr, "t.cse"));
  EXPECT_FALSE(table.OnUpdate(nullptr, nullptr, "t.cse"));
}

}  // namespace
