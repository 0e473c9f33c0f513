// The flat file formats as the table library reads them: scrambling, separators, cell
// splitting, limits and line ends, for CSV and CSE alike unless a case says otherwise.
#include <string>

#include "tests/tablekeep/TablekeepFixture.h"

namespace {

class TableFormatTest : public TablekeepFixture {};

TEST_F(TableFormatTest, WorkedExampleScramblesToKnownBytesAndLoads) {
  EXPECT_EQ(ScrambleCse("a\r\n"), std::string("\x98\xF2\xF5"));
  scratch.Write("a.cse", "\x98\xF2\xF5");
  Rows rows{{"stale"}};
  EXPECT_TRUE(LoadRows("a.cse", &rows));
  EXPECT_TRUE(rows.empty());
}

TEST_F(TableFormatTest, TextScrambledForItsLengthLoads) {
  Rows rows;
  ASSERT_TRUE(LoadText("t.cse", "id,v\n1,x\n", &rows));
  EXPECT_EQ(rows, (Rows{{"1", "x"}}));
}

struct SplitCase {
  const char* line;
  Rows rows;  // what the one data line yields (empty: the line is dropped)
};

class SplitAccess : public TableFormatTest {
 protected:
  // Loads header, the case's line and a closing row from a CSV and a CSE file.
  void Check(const char* header, const SplitCase& c) {
    for (const char* name : {"t.csv", "t.cse"}) {
      Rows rows;
      const std::string text = std::string(header) + "\n" + c.line + "\nend\n";
      ASSERT_TRUE(LoadText(name, text, &rows)) << name << " [" << c.line << "]";
      Rows expected = c.rows;
      expected.push_back({"end"});
      EXPECT_EQ(rows, expected) << name << " [" << c.line << "]";
    }
  }
};

TEST_F(SplitAccess, CommaModeKeepsEmptyCellsButDropsATrailingOne) {
  const SplitCase cases[] = {
      {"a,b", {{"a", "b"}}},
      {"a,,b", {{"a", "", "b"}}},
      {",a", {{"", "a"}}},
      {"a,", {{"a"}}},
      {"a,,", {{"a", ""}}},
      {",", {{""}}},
      {"", {}},
      {" a , b ", {{" a ", " b "}}},    // blanks belong to the cell text
      {"x\ty,z", {{"x\ty", "z"}}},      // tab is never a separator
      {"\xD6\xD0,\xCE\xC4", {{"\xD6\xD0", "\xCE\xC4"}}},  // 中,文 in code page 936, byte for byte
  };
  for (const SplitCase& c : cases) Check("id,name", c);
}

TEST_F(SplitAccess, BlankModeTreatsRunsOfBlanksAsOneSeparator) {
  const SplitCase cases[] = {
      {"  a   b  ", {{"a", "b"}}},
      {"a,b c", {{"a,b", "c"}}},  // a comma in a data line is text
      {"   ", {}},
      {"", {}},
      {"x\ty", {{"x\ty"}}},
  };
  for (const SplitCase& c : cases) Check("id name", c);
}

TEST_F(TableFormatTest, CommaInHeaderMakesTheWholeFileCommaSeparated) {
  for (const char* name : {"h.csv", "h.cse"}) {
    Rows rows;
    ASSERT_TRUE(LoadText(name, "id name,x\n1 2 3\n", &rows));
    EXPECT_EQ(rows, (Rows{{"1 2 3"}})) << name;
  }
}

TEST_F(TableFormatTest, HeaderOnlyFileHasNoRows) {
  for (const char* name : {"o.csv", "o.cse"}) {
    Rows rows{{"stale"}};
    ASSERT_TRUE(LoadText(name, "id,name\n", &rows)) << name;
    EXPECT_TRUE(rows.empty()) << name;
  }
}

TEST_F(TableFormatTest, EmptyLinesTakeNoRowNumber) {
  for (const char* name : {"e.csv", "e.cse"}) {
    Rows rows;
    ASSERT_TRUE(LoadText(name, "id\n1\n\n2\n", &rows)) << name;
    EXPECT_EQ(rows, (Rows{{"1"}, {"2"}})) << name;
  }
}

TEST_F(TableFormatTest, NulEndsTheLineContent) {
  for (const char* name : {"n.csv", "n.cse"}) {
    Rows rows;
    ASSERT_TRUE(LoadText(name, Bytes("id,x\nab,c\0d,e\nz\n"), &rows)) << name;
    EXPECT_EQ(rows, (Rows{{"ab", "c"}, {"z"}})) << name;
  }
}

TEST_F(TableFormatTest, LoneCrEndsTheContentOfACsvLine) {
  Rows rows;
  ASSERT_TRUE(LoadText("cr.csv", "id,x\na,b\rc,d\nz\n", &rows));
  EXPECT_EQ(rows, (Rows{{"a", "b"}, {"z"}}));
}

TEST_F(TableFormatTest, CseSkipsTheByteAfterEveryCr) {
  // CR splits the CSE line; whatever follows a CR is skipped, LF or not.
  scratch.Write("cr.cse", ScrambleCse("id,x\r\na,b\rc,d\r\nz\r\n"));
  Rows rows;
  ASSERT_TRUE(LoadRows("cr.cse", &rows));
  EXPECT_EQ(rows, (Rows{{"a", "b"}, {"", "d"}, {"z"}}));
}

TEST_F(TableFormatTest, LineOf1030CellsKeeps1024WithTheLastOneByteLong) {
  std::string line;
  for (int i = 0; i < 1030; ++i) line += (i ? "," : "") + std::string("v") + std::to_string(i);
  for (const char* name : {"w.csv", "w.cse"}) {
    Rows rows;
    ASSERT_TRUE(LoadText(name, "id,x\n" + line + "\nnext\n", &rows)) << name;
    ASSERT_EQ(rows.size(), 2u) << name;
    ASSERT_EQ(rows[0].size(), 1024u) << name;
    EXPECT_EQ(rows[0][1022], "v1022") << name;
    EXPECT_EQ(rows[0][1023], "v") << name;
    EXPECT_EQ(rows[1], Cells{"next"}) << name;
  }
}

TEST_F(TableFormatTest, CellLimitAtTheEdgesOfTheLastCell) {
  std::string cells1023;
  for (int i = 0; i < 1023; ++i) cells1023 += (i ? "," : "") + std::to_string(i);
  struct Case {
    std::string tail;    // what follows the 1023rd cell
    size_t count;
    std::string last;
  };
  const Case cases[] = {
      {",", 1023, "1022"},           // the line ends after the comma: no 1024th cell
      {",,x", 1024, ""},             // the 1024th cell is empty
      {",yz,w", 1024, "y"},          // the 1024th cell keeps one byte
      {",y", 1024, "y"},
  };
  for (const Case& c : cases) {
    for (const char* name : {"e.csv", "e.cse"}) {
      Rows rows;
      ASSERT_TRUE(LoadText(name, "id,x\n" + cells1023 + c.tail + "\nnext\n", &rows)) << name;
      ASSERT_EQ(rows.size(), 2u) << name << c.tail;
      ASSERT_EQ(rows[0].size(), c.count) << name << c.tail;
      EXPECT_EQ(rows[0].back(), c.last) << name << c.tail;
      EXPECT_EQ(rows[1], Cells{"next"}) << name << c.tail;
    }
  }
}

TEST_F(TableFormatTest, BlankModeCellLimitToo) {
  std::string line;
  for (int i = 0; i < 1100; ++i) line += "  ab";
  Rows rows;
  ASSERT_TRUE(LoadText("b.cse", "id x\n" + line + "\n", &rows));
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), 1024u);
  EXPECT_EQ(rows[0][1023], "a");
}

TEST_F(TableFormatTest, CseLineOver8190BytesIsDroppedAndLaterRowsKeepTheirPlace) {
  const std::string fits(8190, 'x');
  const std::string tooLong(8191, 'y');
  Rows rows;
  ASSERT_TRUE(LoadText("l.cse", "id\n" + fits + "\n" + tooLong + "\nafter\n", &rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], Cells{fits});
  EXPECT_EQ(rows[1], Cells{"after"});
}

TEST_F(TableFormatTest, CseHeaderOver8190BytesFailsTheLoad) {
  Rows rows;
  EXPECT_FALSE(LoadText("lh.cse", std::string(8191, 'h') + "\n1\n", &rows));
  EXPECT_TRUE(LoadText("ok.cse", std::string(8190, 'h') + "\n1\n", &rows));
}

TEST_F(TableFormatTest, CsvLineOver8191BytesBecomesSeveralRows) {
  const std::string fits(8190, 'x');       // with its LF: one 8191-byte piece
  const std::string exact(8191, 'y');      // the piece holds no LF; the LF alone is dropped
  const std::string longer(10000, 'z');    // 8191 + 1809
  Rows rows;
  ASSERT_TRUE(LoadText("l.csv", "id\n" + fits + "\n" + exact + "\n" + longer + "\nafter\n", &rows));
  EXPECT_EQ(rows, (Rows{{fits}, {exact}, {std::string(8191, 'z')}, {std::string(1809, 'z')},
                        {"after"}}));
}

TEST_F(TableFormatTest, LastLineWithoutLineEndIsLostInCseAndKeptInCsv) {
  Rows rows;
  scratch.Write("last.cse", ScrambleCse("id\r\n1\r\n2"));
  ASSERT_TRUE(LoadRows("last.cse", &rows));
  EXPECT_EQ(rows, (Rows{{"1"}}));
  scratch.Write("last.csv", "id\n1\n2");
  ASSERT_TRUE(LoadRows("last.csv", &rows));
  EXPECT_EQ(rows, (Rows{{"1"}, {"2"}}));
}

TEST_F(TableFormatTest, CsvAcceptsCrLfAndLoneLf) {
  Rows rows;
  ASSERT_TRUE(LoadText("mixed.csv", "id,v\r\n1,a\r\n2,b\n", &rows));
  EXPECT_EQ(rows, (Rows{{"1", "a"}, {"2", "b"}}));
}

TEST_F(TableFormatTest, NulAtTheStartOfACseLineEndsTheText) {
  scratch.Write("zero.cse", ScrambleCse(Bytes("id\r\n1\r\n\0 2\r\n3\r\n")));
  Rows rows;
  ASSERT_TRUE(LoadRows("zero.cse", &rows));
  EXPECT_EQ(rows, (Rows{{"1"}}));
}

TEST_F(TableFormatTest, CseWithoutAnyLineEndHasNoHeader) {
  scratch.Write("flat.cse", ScrambleCse("id,name"));
  Rows rows;
  EXPECT_FALSE(LoadRows("flat.cse", &rows));
}

}  // namespace
