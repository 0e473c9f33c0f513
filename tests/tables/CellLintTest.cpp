// The designers' lint: numeric cells whose text is not wholly a number, rows shorter than their
// reader, files whose last line has no line end, script values that are no integer; each named
// by file, row, line, column and text, without changing what the tables read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tables/CConfigAIPetSkill.h"
#include "tables/CConfigPetTitle.h"
#include "tables/CConfigWeaponSoul.h"
#include "tables/lint/CellLint.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Fixture for the lint over real table loads. A test writes a file, loads its table while a
// CellLint is made active through a CellLintScope, then checks both the findings and the records,
// because the lint must not change what a table reads.
class CellLintTest : public TableTest {
 protected:
  // Loads the pet titles with a recorder active and returns what it recorded.
  std::vector<LintFinding> LintPetTitles(CConfigPetTitle& table) {
    // Declared outside the scope, so the findings can still be read after recording has ended.
    // They are returned as a copy, since the recorder dies with this call.
    CellLint lint;
    {
      const CellLintScope scope(&lint);
      // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns
      // a value.
      EXPECT_TRUE(table.Load());
    }
    return lint.Findings();
  }
};

// Findings are compared with this exact spelling, lower-case folders included.
constexpr char kTitles[] = "data\\scp\\PetTitle.cse";

TEST_F(CellLintTest, EachNumericTextThatIsNotWhollyANumberIsNamedWithWhatWasRead) {
  // Each case needs readAs even without a finding: the row is looked up under that id.
  struct Case {
    const char* cell;
    bool finding;
    int32_t readAs;
  };
  // A text is clean when blanks surround one whole number that fits 32 bits: " 6 " passes but "4
  // 5" stops at 4. Digits alone are not enough: 2147483648 is one above the maximum, so it is
  // named and read as 2147483647.
  const Case cases[] = {
      {"x", true, 0},          {"12a", true, 12},    {"", true, 0},
      {"4 5", true, 4},        {"99999999999", true, 2147483647},
      {"37", false, 37},       {"-8", false, -8},    {" 6 ", false, 6},
      {"123456789", false, 123456789},   {"1234567890", false, 1234567890},
      {"2147483648", true, 2147483647},  {"7.", true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    WriteCse(kTitles, Csv({"id,title", "skip,skip", "301,first", std::string(c.cell) + ",typo"}));
    CConfigPetTitle table(m_services);
    const std::vector<LintFinding> findings = LintPetTitles(table);
    ASSERT_EQ(findings.size(), c.finding ? 1u : 0u);
    // Text without leading digits, such as "x" or an empty cell, puts the row under id 0.
    ASSERT_NE(table.FindPetTitle(c.readAs), nullptr);  // read as before
    EXPECT_STREQ(table.FindPetTitle(c.readAs)->title, "typo");
    // A clean case has no finding, so findings[0] below must not be reached.
    if (!c.finding) continue;
    const LintFinding& finding = findings[0];
    EXPECT_EQ(finding.kind, LintKind::kNotANumber);
    EXPECT_EQ(finding.file, kTitles);
    EXPECT_EQ(finding.row, 2);
    EXPECT_EQ(finding.line, 4);
    EXPECT_EQ(finding.column, "id");
    EXPECT_EQ(finding.text, c.cell);
    EXPECT_EQ(finding.readAs, c.readAs);
  }
}

// The same kind of bad cell as above, but without a CellLintScope: "12a" still becomes id 12.
TEST_F(CellLintTest, WithoutARecorderNothingIsKeptAndTheTableReadsTheSame) {
  WriteCse(kTitles, Csv({"id,title", "skip,skip", "12a,kept"}));
  // Constructing a recorder does not activate it.
  CellLint idle;
  CConfigPetTitle table(m_services);
  ASSERT_TRUE(table.Load());
  EXPECT_TRUE(idle.Findings().empty());
  ASSERT_NE(table.FindPetTitle(12), nullptr);
  EXPECT_STREQ(table.FindPetTitle(12)->title, "kept");
}

// Row "303" has a sound id but no second cell, so the title alone is reported, under the name the
// header gives to column 1.
TEST_F(CellLintTest, AShortRowNamesTheMissingColumnFromTheHeader) {
  // Line 5 is the third row: an empty line before it takes no row number.
  WriteCse(kTitles, Csv({"id,title", "skip,skip", "302,second", "", "303"}));
  CConfigPetTitle table(m_services);
  const std::vector<LintFinding> findings = LintPetTitles(table);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, LintKind::kMissingCell);
  EXPECT_EQ(findings[0].row, 2);
  EXPECT_EQ(findings[0].line, 5);
  EXPECT_EQ(findings[0].column, "title");
  EXPECT_EQ(findings[0].text, "1");  // the row's cell count
}

// A missing cell or typo spoils one value, but an open last line costs the whole row, so the
// finding concerns the file and carries row -1.
TEST_F(CellLintTest, ACseFileWhoseLastLineHasNoLineEndIsNamedForTheLineItLoses) {
  struct Case {
    const char* text;
    bool finding;
  };
  // The two texts have the same shape and differ in the final line end, which decides whether row
  // 304 exists.
  const Case cases[] = {
      {"id,title\nskip,skip\n304,cut", true},
      {"id,title\nskip,skip\n304,whole\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteCse(kTitles, c.text);
    CConfigPetTitle table(m_services);
    const std::vector<LintFinding> findings = LintPetTitles(table);
    ASSERT_EQ(findings.size(), c.finding ? 1u : 0u);
    // One comparison serves both cases: the record is null exactly when a finding is expected.
    EXPECT_EQ(table.FindPetTitle(304) == nullptr, c.finding);  // the unended line is lost
    if (!c.finding) continue;
    EXPECT_EQ(findings[0].kind, LintKind::kUnendedLastLine);
    EXPECT_EQ(findings[0].file, kTitles);
    EXPECT_EQ(findings[0].row, -1);
  }
}

// Works on the file directly, without loading a table.
TEST_F(CellLintTest, TheLastLineEndIsReadFromTheFilesLastBytesOfEveryLength) {
  struct Case {
    const char* path;
    std::string text;
    bool ends;
  };
  // A .csv line ends with "\n", a .CSE line with "\r\n". So "a\r\n1\n" is still open as .CSE, and
  // a lone "\n" is shorter than the ending it needs. An empty file ends no line.
  const Case cases[] = {
      {"Data\\Scp\\t.csv", "a,b\n1,2\n", true}, {"Data\\Scp\\t.csv", "a,b\n1,2", false},
      {"Data\\Scp\\t.csv", "\n", true},          {"Data\\Scp\\t.csv", "x", false},
      {"Data\\Scp\\t.csv", "", false},            {"data\\scp\\T.CSE", "a\r\n1\r\n", true},
      {"data\\scp\\T.CSE", "a\r\n1\n", false},   {"data\\scp\\T.CSE", "\r\n", true},
      {"data\\scp\\T.CSE", "\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + ": " + c.text);
    // The upper-case E is enough to tell the two extensions used in the cases apart.
    const bool cse = c.path[std::strlen(c.path) - 1] == 'E';
    WriteRaw(c.path, cse ? ScrambledCse(c.text) : c.text);  // the bytes as they stand
    EXPECT_EQ(TableFileEndsLastLine(c.path), c.ends);
  }
}

// With no comma in the header, the rows are not split at commas either. "306,lost" stays one cell,
// which reads as 306 and leaves the second column missing.
TEST_F(CellLintTest, AHeaderThatLostItsSeparatorShowsAsTextInNumbersAndMissingCells) {
  WriteCse(kTitles, Csv({"idtitle", "skip", "306,lost"}));
  CConfigPetTitle table(m_services);
  const std::vector<LintFinding> findings = LintPetTitles(table);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].kind, LintKind::kNotANumber);
  EXPECT_EQ(findings[0].column, "idtitle");
  EXPECT_EQ(findings[0].text, "306,lost");
  EXPECT_EQ(findings[0].readAs, 306);
  EXPECT_EQ(findings[1].kind, LintKind::kMissingCell);
  // The column's index stands in for its name.
  EXPECT_EQ(findings[1].column, "1");  // the header has no second name
}

// Items count from 0, so skill 42 is row 1, and the key takes the place of the column name.
TEST_F(CellLintTest, AScriptValueThatIsNoIntegerIsNamedByItemAndKey) {
  WriteRes("Data\\scp\\AIPetSkill.res",
           "skills {\n  skill {\n    PetSkillID = 41\n  }\n"
           "  skill {\n    PetSkillID = 42\n    SkillType = 3b\n  }\n}\n");
  CConfigAIPetSkill table(m_services);
  CellLint lint;
  {
    const CellLintScope scope(&lint);
    ASSERT_TRUE(table.Load());
  }
  ASSERT_EQ(lint.Findings().size(), 1u);
  const LintFinding& finding = lint.Findings()[0];
  EXPECT_EQ(finding.file, "Data\\scp\\AIPetSkill.res");
  EXPECT_EQ(finding.row, 1);
  EXPECT_EQ(finding.column, "SkillType");
  EXPECT_EQ(finding.text, "3b");
  // Unlike a table cell, where "12a" reads as 12, a script value with trailing letters gives 0.
  EXPECT_EQ(finding.readAs, 0);
  ASSERT_NE(table.FindAIPetSkill(42), nullptr);
  EXPECT_EQ(table.FindAIPetSkill(42)->skillType, 0);
}

TEST(TableFileShapeTest, ColumnsRowLinesAndTheLastLineEndFollowTheFileRules) {
  // rowLines holds the line number, counted from 1, of each row that is kept.
  struct Case {
    const char* text;
    bool cse;
    std::vector<std::string> columns;
    std::vector<int32_t> rowLines;
    bool endsLastLine;
  };
  const Case cases[] = {
      {"a,b,\r\n1,2\r\n\r\n3,4\r\n", true, {"a", "b"}, {2, 4}, true},
      {"a,b\r\n1,2\r\n3,4", true, {"a", "b"}, {2}, false},
      {"a,b\n1,2\n3,4", false, {"a", "b"}, {2, 3}, false},
      {"a,,c\n,\n", false, {"a", "", "c"}, {2}, true},
      {"  x  y \n   \n 1 2\n", false, {"x", "y"}, {3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TableFileShape shape = ShapeOfTableText(c.text, c.cse);
    EXPECT_EQ(shape.columns, c.columns);
    EXPECT_EQ(shape.rowLines, c.rowLines);
    EXPECT_EQ(shape.endsLastLine, c.endsLastLine);
  }
}

TEST(CellLintDescriptionTest, ALineNamesFileRowLineColumnTextAndValue) {
  const LintFinding typo{LintKind::kNotANumber, "Data\\Scp\\x.cse", 3, 5, "id", "7q", 7};
  EXPECT_EQ(DescribeLint(typo),
            "Data\\Scp\\x.cse row 3 (line 5) column id: \"7q\" is not a number, read as 7");
  // A finding about the whole file leaves row, line and column out of the sentence.
  const LintFinding cut{LintKind::kUnendedLastLine, "Data\\Scp\\y.cse", -1, 0, "", "", 0};
  EXPECT_EQ(DescribeLint(cut),
            "Data\\Scp\\y.cse: the last line has no line end (the file may be cut short)");
}

}  // namespace

namespace {

// Adds nothing to TableTest; it gives these cases a suite name of their own.
class WeaponSoulLintTest : public TableTest {};

TEST_F(WeaponSoulLintTest, ALevelTextWithMoreAfterItsFourNumbersIsNamed) {
  // Level 5's text carries a typo after its fourth number; the level still reads 4 numbers.
  const std::string row = "sword,10007,3,4," + Cells(60, [](int level) {
    // Level 5 becomes "5|20|30|40x". It follows four leading cells, so it is cell 9, which the
    // header names l5.
    const std::string text = std::to_string(level) + "|20|30|40";
    return level == 5 ? text + "x" : text;
  });
  WriteCse("Data\\Scp\\WeaponSoulDev.cse", Csv({"name,equipid,first,second,l0,l1,l2,l3,l4,l5", "desc", row}));
  // The load needs all three weapon soul files, so the other two are written without data rows.
  WriteCse("Data\\Scp\\WeaponSoulExp.cse", Csv({"name,equipid", "desc"}));
  WriteCse("Data\\Scp\\SaintWeaponSoulETable.cse", Csv({"type,name,count", "desc"}));
  CConfigWeaponSoul souls(m_services);
  CellLint lint;
  {
    const CellLintScope scope(&lint);
    ASSERT_TRUE(souls.Load());
  }
  ASSERT_EQ(lint.Findings().size(), 1u);
  EXPECT_EQ(lint.Findings()[0].column, "l5");
  EXPECT_EQ(lint.Findings()[0].text, "5|20|30|40x");
  EXPECT_EQ(lint.Findings()[0].row, 1);
  // For a text of several numbers, the value reported is the one the typo follows, here the
  // fourth.
  EXPECT_EQ(lint.Findings()[0].readAs, 40);
  ASSERT_NE(souls.WeaponSoulLevel(10007, 5), nullptr);
  EXPECT_EQ(souls.WeaponSoulLevel(10007, 5)->values[3], 40);
}

}  // namespace
