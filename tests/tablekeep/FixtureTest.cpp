// The fixture tables (also the fuzzers' seeds): each reads the same as CSV and as CSE.
#include <fstream>
#include <iterator>
#include <string>

#include "tests/tablekeep/TablekeepFixture.h"

namespace {

// Reads the fixture tables from the TABLEKEEP_FIXTURES folder, checks that one text gives equal
// rows under both endings, and then pins the exact cells of one table. An unreadable fixture comes
// back as an empty string, so the first test asserts that there is text before loading it.
class FixtureTest : public TablekeepFixture {
 protected:
  std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(TABLEKEEP_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(FixtureTest, EachFixtureReadsAlikeAsCsvAndAsCse) {
  struct Case {
    const char* name;
    size_t rows;
  };
  const Case cases[] = {{"goods.csv", 4}, {"blank.csv", 4}, {"commas.csv", 5}};
  for (const Case& c : cases) {
    const std::string text = Fixture(c.name);
    ASSERT_FALSE(text.empty()) << c.name;
    Rows csvRows;
    ASSERT_TRUE(LoadText("f.csv", text, &csvRows)) << c.name;
    EXPECT_EQ(csvRows.size(), c.rows) << c.name;
    // CSE drops a last line that has no break, so one is added to keep the row counts equal.
    const std::string closed = text.back() == '\n' ? text : text + "\n";
    Rows cseRows;
    ASSERT_TRUE(LoadText("f.cse", closed, &cseRows)) << c.name;
    EXPECT_EQ(cseRows, csvRows) << c.name;
  }
}

TEST_F(FixtureTest, GoodsFixtureCells) {
  Rows rows;
  ASSERT_TRUE(LoadText("goods.cse", Fixture("goods.csv"), &rows));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (Cells{"10001", "\xC7\xE0\xCD\xAD\xB6\xCC\xBD\xA3", "1", "120", "\xD0\xC2\xCA\xD6"}));
  // Rows may differ in length: this one has four cells, while the next keeps its empty cells so
  // that later ones stay in their columns.
  EXPECT_EQ(rows[1], (Cells{"10002", "Steel Sword", "15", "1800"}));
  EXPECT_EQ(rows[2], (Cells{"10003", "", "3", "", "x y z"}));
  EXPECT_EQ(rows[3], (Cells{"10004", "a\\b", "4", "40", "\"quoted\""}));
}

}  // namespace
