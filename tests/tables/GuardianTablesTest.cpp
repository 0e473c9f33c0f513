// The guardian tables and their set: levels, properties, skills and their draw lists,
// star-ring items, letters, the quality interval matrix and the quality skill lists; the set's
// load order and its interface.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tables/CNewDemonConfig.h"
#include "tests/support/VtableSlot.h"
#include "tests/tables/TableTestSupport.h"
#include "tests/tables/ScriptedRandom.h"

namespace {

// A copy of a field, so that packed fields are never bound to a reference.
int32_t Int(int32_t value) { return value; }

// With first equal to the index of the file column where the run starts, each cell holds its own
// column number: Numbers(13, 16) gives 13 to 28 for columns 13 to 28. A value read from the wrong
// column then shows up as the wrong number.
std::string Numbers(int first, int count) {
  return Cells(count, [first](int i) { return std::to_string(first + i); });
}

// Shared ground for the tests of single tables. Most tests write a file with WriteCse, build the
// table on m_services and m_random, call Create, and compare the complete list of logged lines, so
// an extra message fails a test as surely as a missing one.
class GuardianTablesTest : public TableTest {
 protected:
  void TearDown() override {
    // Runs ahead of the base's TearDown. gtest destroys the fixture object only after TearDown, so
    // a table set that is a fixture member still exists when its tables are unregistered.
    UnregisterTables(m_services);
    TableTest::TearDown();
  }
  // A table file: header, the never-read row 0, then rows.
  std::string File(const std::vector<std::string>& rows) {
    // Row 0 carries the id 9999 as a marker: if a table did parse it, the level test would find an
    // extra range message, and its lookup of 9999 guards the same rule.
    std::vector<std::string> lines{"id,c1,c2", "9999,never,read"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return Csv(lines);
  }
  // Tables see values that are scripted after their construction, so a test can call Set just
  // before each draw. The draws counter runs on across Set calls, which lets tests assert that a
  // path consumed no random number.
  ScriptedRandom m_random;
};

// Rows 15 and -1 fall just outside the range and are dropped with a message each, while 14 is
// kept. The second row for level 3 is reported and ignored. None of these findings fails the load:
// Create still returns 1.
TEST_F(GuardianTablesTest, LevelsZeroToFourteenAndTheFirstRowOfALevelWins) {
  static const char path[] = "data\\scp\\NewDemonInfo.cse";
  WriteCse(path, File({"3,31,32,33,34,35", "14,1,2,3,4,5", "15,1,1,1,1,1", "-1,1,1,1,1,1",
                       "3,9,9,9,9,9", "0,1,1,1,1,1", "0,2,2,2,2,2"}));
  CConfigNewDemonInfo table(m_services, m_random);
  ASSERT_EQ(table.Create(path), 1);
  // Messages come in file order: the two range findings for 15 and -1, then the repeat of level 3.
  // The repeated level 0 adds no line.
  EXPECT_EQ(Lines(), (std::vector<std::string>{Cp936("守护神等级设置有误[0,14]之间(") + path + ")",
                                               Cp936("守护神等级设置有误[0,14]之间(") + path + ")",
                                               Cp936("守护神等级[3]配置重复(") + path + ")"}));
  const NewDemonLevelRecord* three = table.FindLevel(3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(Int(three->level), 3);
  EXPECT_EQ(Int(three->mark), 3);
  EXPECT_EQ(Int(three->column2), 32);
  EXPECT_EQ(Int(three->column3), 33);
  EXPECT_EQ(Int(three->column4), 34);
  EXPECT_EQ(Int(three->column1), 31);
  EXPECT_EQ(Int(three->column5), 35);
  EXPECT_NE(table.FindLevel(14), nullptr);
  EXPECT_EQ(table.FindLevel(15), nullptr);
  EXPECT_EQ(table.FindLevel(9999), nullptr);
  EXPECT_EQ(Int(table.FindLevel(0)->column1), 2);  // level 0 leaves no mark: the later row replaces
}

// Findings here are only reports. Rows 7, 0 and 8 can all be looked up afterwards, including the
// one whose id is 0, and Create returns 1.
TEST_F(GuardianTablesTest, PropertyRowsAreStoredWhateverTheirFindings) {
  static const char path[] = "data\\scp\\NewDemonPropertys.cse";
  const std::string name40(40, 'p');
  WriteCse(path, File({"7," + name40 + ",desc,3,4,1,6," + "10,5,1,2,3,4," + Numbers(13, 16),
                       "0,zero,d,0,0,2,0,1,2,3,4,5,6", "8,x,d,0,0,0,0,1,2,3,3,5,4"}));
  CConfigNewDemonProperty table(m_services, m_random);
  ASSERT_EQ(table.Create(path), 1);
  // The bracketed number k names the comparison of bounds[k-1] with bounds[k], which is reported
  // unless it rises. Row 7 has bounds 10,5,1,2,3,4, so k = 2 gives [5,1]; the fall from 10 to 5 at
  // k = 1 adds no line. Row 8 has 1,2,3,3,5,4: equal values at k = 3 count as a finding, and so
  // does 5,4 at k = 5.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{Cp936("守护神属性(7)数值区间[2][5,1]错误,麻烦检查!"),
                                      Cp936("守护神属性(property=0)ID最好配为正整数!"),
                                      Cp936("守护神属性(8)数值区间[3][3,3]错误,麻烦检查!"),
                                      Cp936("守护神属性(8)数值区间[5][5,4]错误,麻烦检查!")}));
  const NewDemonPropertyRecord* property = table.FindProperty(7);
  ASSERT_NE(property, nullptr);
  EXPECT_EQ(Int(property->propertyId), 7);
  EXPECT_EQ(std::string(property->name), std::string(31, 'p'));  // 40 bytes: 31 and the NUL
  EXPECT_STREQ(property->description, "desc");
  EXPECT_EQ(Int(property->column3), 3);
  EXPECT_EQ(Int(property->column4), 4);
  // The flag is inverted against the file: a 1 in column 5 stores 0, while the other values tried
  // here, 0 and 2, store 1.
  EXPECT_EQ(Int(property->flag), 0);  // column 5 is 1
  EXPECT_EQ(Int(property->column6), 6);
  EXPECT_EQ(Int(property->bounds[0]), 10);
  EXPECT_EQ(Int(property->bounds[5]), 4);
  EXPECT_EQ(Int(property->columns13[0]), 13);
  EXPECT_EQ(Int(property->columns18[4]), 22);
  EXPECT_EQ(Int(property->columns23[5]), 28);
  EXPECT_EQ(Int(table.FindProperty(0)->flag), 1);  // column 5 is 2
  EXPECT_EQ(Int(table.FindProperty(8)->flag), 1);  // column 5 is 0
}

// Opposite to the level table, the last row of a property id wins and nothing is logged. The two
// rows differ in every checked column, and column 5 goes from 1 to 2 so that the flag flips too; a
// field left over from the first row would be noticed.
TEST_F(GuardianTablesTest, ARepeatedPropertyIdOverwritesTheEarlierRow) {
  static const char path[] = "data\\scp\\NewDemonPropertys.cse";
  WriteCse(path, File({"5,first,d1,3,4,1,6,1,2,3,4,5,6," + Numbers(13, 16),
                       "5,second,d2,33,44,2,66,11,12,13,14,15,16," + Numbers(113, 16)}));
  CConfigNewDemonProperty table(m_services, m_random);
  ASSERT_EQ(table.Create(path), 1);
  EXPECT_TRUE(Lines().empty());
  const NewDemonPropertyRecord* property = table.FindProperty(5);
  ASSERT_NE(property, nullptr);
  EXPECT_STREQ(property->name, "second");
  EXPECT_STREQ(property->description, "d2");
  EXPECT_EQ(Int(property->column3), 33);
  EXPECT_EQ(Int(property->column4), 44);
  EXPECT_EQ(Int(property->flag), 1);  // column 5 is 2
  EXPECT_EQ(Int(property->column6), 66);
  EXPECT_EQ(Int(property->bounds[0]), 11);
  EXPECT_EQ(Int(property->bounds[5]), 16);
  EXPECT_EQ(Int(property->columns13[0]), 113);
  EXPECT_EQ(Int(property->columns18[4]), 122);
  EXPECT_EQ(Int(property->columns23[5]), 128);
}

// A skill row: id, quality and the five draw weights; every other column c holds 1000 + c.
std::string SkillRow(int id, int quality, const std::vector<int>& weights) {
  // Builds all 43 columns, 0 to 42, filled with 1000 + c first and then overwritten where a test
  // needs control. Id 11 alone gets a 300-character description, to exercise the cut to the
  // field's size.
  std::vector<std::string> cells;
  for (int c = 0; c <= 42; ++c) cells.push_back(std::to_string(1000 + c));
  cells[0] = std::to_string(id);
  cells[1] = "skill" + std::to_string(id);
  cells[2] = id == 11 ? std::string(300, 'a') : "about " + std::to_string(id);
  cells[3] = std::to_string(quality);
  // weights[k] goes to column 28 + k and counts in the draw list of quality k + 1. So {0, 5000, 7}
  // weighs 5000 in list 2 and 7 in list 3, and weights left out become 0.
  for (int k = 0; k < 5; ++k)
    cells[28 + k] = std::to_string(k < static_cast<int>(weights.size()) ? weights[k] : 0);
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
  return line;
}

const char kSkillPath[] = "data\\scp\\NewDemonSkills.cse";

// Since a cell holds 1000 plus its column, each expected number names the column the field must be
// filled from.
TEST_F(GuardianTablesTest, SkillColumnsLandInTheirFields) {
  WriteCse(kSkillPath, File({SkillRow(11, 2, {0, 5}), SkillRow(12, 1, {})}));
  CConfigNewDemonSkill table(m_services, m_random);
  ASSERT_EQ(table.Create(kSkillPath), 1);
  const NewDemonSkillRecord* skill = table.FindSkill(11);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(Int(skill->quality), 2);
  EXPECT_STREQ(skill->name, "skill11");
  EXPECT_STREQ(table.FindSkill(12)->description, "about 12");
  // 300 characters are cut to 255, leaving the last byte of the field for the NUL.
  EXPECT_EQ(std::string(skill->description), std::string(255, 'a'));
  EXPECT_EQ(Int(skill->column4), 1004);
  EXPECT_EQ(Int(skill->column6), 1006);
  EXPECT_EQ(Int(skill->columns11[0]), 1011);
  EXPECT_EQ(Int(skill->columns11[5]), 1016);
  // Element 0 of columns22 is not filled from the file: column 22 goes to element 1 and column 26
  // to element 5. columns33 and columns37 are shifted in the same way, whereas columns11 and
  // columns17 start at element 0.
  EXPECT_EQ(Int(skill->columns22[0]), 0);
  EXPECT_EQ(Int(skill->columns22[1]), 1022);
  EXPECT_EQ(Int(skill->columns22[5]), 1026);
  EXPECT_EQ(Int(skill->column7), 1007);
  EXPECT_EQ(Int(skill->column10), 1010);
  EXPECT_EQ(Int(skill->columns17[4]), 1021);
  EXPECT_EQ(Int(skill->column27), 1027);
  EXPECT_EQ(Int(skill->drawWeights[1]), 5);
  EXPECT_EQ(Int(skill->columns33[0]), 0);
  EXPECT_EQ(Int(skill->columns33[4]), 1036);
  EXPECT_EQ(Int(skill->columns37[1]), 1037);
  EXPECT_EQ(Int(skill->columns37[4]), 1040);
  EXPECT_EQ(Int(skill->column41), 1041);
  EXPECT_EQ(Int(skill->column42), 1042);
}

// A draw adds up the weights of the list and takes the first skill whose running total exceeds the
// roll. List 2 has totals 3000, 8000 and 10000, so roll 2999 gives 21 and roll 3000 already gives
// 22. Membership of a list depends on the weight, not on the skill's own quality: 22 is of quality
// 2 and is still drawn from list 3. The own quality matters only for the fallback.
TEST_F(GuardianTablesTest, SkillDrawsWalkTheWeightsInFileOrder) {
  // Quality 2 list: A 3000, B 5000, C 2000; D is of quality 2 but weighs only in list 3.
  WriteCse(kSkillPath, File({SkillRow(21, 2, {0, 3000}), SkillRow(22, 2, {0, 5000, 7}),
                             SkillRow(23, 2, {0, 2000}), SkillRow(24, 1, {0, 0, 0}),
                             SkillRow(25, 3, {0, 0, 0})}));
  CConfigNewDemonSkill table(m_services, m_random);
  ASSERT_EQ(table.Create(kSkillPath), 1);
  // An expected value of 0 stands for a null result, since a draw returns a pointer and no skill
  // in this file has id 0.
  struct Case {
    int32_t quality, roll, expected;
  };
  const Case cases[] = {
      {2, 1, 21},    {2, 2999, 21}, {2, 3000, 22},  {2, 7999, 22},
      {2, 8000, 23}, {2, 9999, 23}, {2, 10000, 21},  // past the end: the first skill of the quality
      {3, 3, 22},    {3, 6, 22},  // list 3 holds only skill 22; the first skill of quality 3 is 25
      {1, 1, 24},    {9, 1, 24},    {0, 1, 24},     {-3, 5, 24},  // other qualities draw from 1
      {4, 1, 0},     {5, 50, 0},  // no skill of that quality: nothing
  };
  for (const Case& c : cases) {
    const NewDemonSkillRecord* drawn = table.DrawSkill(c.quality, c.roll);
    if (c.expected == 0) {
      EXPECT_EQ(drawn, nullptr) << c.quality << " " << c.roll;
    } else {
      // An ASSERT rather than an EXPECT, because the next statement dereferences the pointer.
      ASSERT_NE(drawn, nullptr) << c.quality << " " << c.roll;
      EXPECT_EQ(Int(drawn->skillId), c.expected) << c.quality << " " << c.roll;
    }
  }
  EXPECT_EQ(table.DrawSkill(3, 8)->skillId, 25);  // 8 is past list 3's weight of 7
}

// Zero and negative rolls ask the table to roll for itself, as 1 + r * 9999 / 32768 in integer
// division. The raw values 9827 and 9830 give 2999 and 3000, one on each side of the limit between
// skills 21 and 22. The highest roll, 9999, stays below the total weight of 10000, so the fallback
// is not reached here.
TEST_F(GuardianTablesTest, ASkillRollOfZeroIsDrawnFromOneTo9999) {
  WriteCse(kSkillPath, File({SkillRow(21, 2, {0, 3000}), SkillRow(22, 2, {0, 5000}),
                             SkillRow(23, 2, {0, 2000})}));
  CConfigNewDemonSkill table(m_services, m_random);
  ASSERT_EQ(table.Create(kSkillPath), 1);
  m_random.Set({9830});  // 9830 * 9999 / 32768 = 2999.6 -> roll 3000
  EXPECT_EQ(table.DrawSkill(2, 0)->skillId, 22);
  m_random.Set({9827});  // -> 2999
  EXPECT_EQ(table.DrawSkill(2, -5)->skillId, 21);
  m_random.Set({32767});  // -> 9999
  EXPECT_EQ(table.DrawSkill(2, 0)->skillId, 23);
  EXPECT_EQ(m_random.draws, 3);
  EXPECT_EQ(table.DrawSkill(2, 1)->skillId, 21);
  EXPECT_EQ(m_random.draws, 3);  // a given roll draws nothing
}

// Two degrees of error: a negative id is logged and the load goes on, while a quality of 6 ends it
// at once, so Create returns 0 and the base adds its own line with the path.
TEST_F(GuardianTablesTest, ASkillQualityOutsideOneToFiveStopsTheLoad) {
  WriteCse(kSkillPath, File({SkillRow(31, 1, {10}), SkillRow(-2, 1, {}), SkillRow(32, 6, {10}),
                             SkillRow(33, 1, {10})}));
  CConfigNewDemonSkill table(m_services, m_random);
  EXPECT_EQ(table.Create(kSkillPath), 0);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{Cp936("守护神技能(-2)最好配为正整数!"),
                                      Cp936("守护神技能(32)品质(6)错误,麻烦检查!"),
                                      std::string("ConfigureBase::Create(") + kSkillPath + ")"}));
  EXPECT_NE(table.FindSkill(-2), nullptr);  // reported, kept
  // The record is entered and its quality stored before the quality is checked, so a failed load
  // leaves skill 32 behind with its later columns still 0. Callers cannot take a found record as
  // proof of a successful load.
  ASSERT_NE(table.FindSkill(32), nullptr);  // partly filled
  EXPECT_EQ(Int(table.FindSkill(32)->quality), 6);
  EXPECT_EQ(Int(table.FindSkill(32)->column4), 0);
  EXPECT_EQ(table.FindSkill(33), nullptr);  // never read
}

// In contrast to skills, a bad quality does not stop this load: the row is logged with the value
// from the file and stored with quality 1. Ids of 0 and below are logged too, and id 0 is not
// stored. Row 503 has two cells only, and its missing columns cause no message.
TEST_F(GuardianTablesTest, StarRingQualitiesOutsideOneToFiveBecomeOne) {
  static const char path[] = "data\\scp\\NewDemonStartEquipment.cse";
  const std::string pairs = Numbers(2, 12);  // columns 2 to 13
  WriteCse(path, File({"501,3," + pairs + ",ring," + std::string(300, 'd'),
                       "502,7," + pairs + ",x,y", "0,1", "-4,1", "503,0"}));
  CConfigNewDemonStartEquipment table(m_services, m_random);
  ASSERT_EQ(table.Create(path), 1);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{Cp936("星环物品(502)品质[7]配置错误,麻烦检查"),
                                      Cp936("星环物品(0)配置错误"), Cp936("星环物品(-4)配置错误"),
                                      Cp936("星环物品(503)品质[0]配置错误,麻烦检查")}));
  const NewDemonStarRingRecord* ring = table.FindStarRingItem(501);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(Int(ring->quality), 3);
  EXPECT_EQ(Int(ring->column2), 2);
  EXPECT_EQ(Int(ring->column3), 3);
  // The file alternates the two arrays: firstValues[i] comes from column 4 + 2i and
  // secondValues[i] from column 5 + 2i. For i = 4 these are columns 12 and 13, the last of the
  // pairs.
  EXPECT_EQ(Int(ring->firstValues[0]), 4);
  EXPECT_EQ(Int(ring->secondValues[0]), 5);
  EXPECT_EQ(Int(ring->firstValues[4]), 12);
  EXPECT_EQ(Int(ring->secondValues[4]), 13);
  EXPECT_EQ(Int(ring->reserved[0]), 0);
  EXPECT_STREQ(ring->name, "ring");
  EXPECT_EQ(std::string(ring->description), std::string(255, 'd'));
  EXPECT_EQ(Int(table.FindStarRingItem(502)->quality), 1);
  EXPECT_EQ(table.FindStarRingItem(0), nullptr);
  EXPECT_EQ(Int(table.FindStarRingItem(503)->quality), 1);
}

// The later row wins without a message, as with properties. Its numbers start at 102, so column c
// must read 100 + c and a value kept from the first row would be lower by 100.
TEST_F(GuardianTablesTest, ARepeatedStarRingIdOverwritesTheEarlierRow) {
  static const char path[] = "data\\scp\\NewDemonStartEquipment.cse";
  WriteCse(path, File({"601,2," + Numbers(2, 12) + ",first,d1",
                       "601,4," + Numbers(102, 12) + ",second,d2"}));
  CConfigNewDemonStartEquipment table(m_services, m_random);
  ASSERT_EQ(table.Create(path), 1);
  EXPECT_TRUE(Lines().empty());
  const NewDemonStarRingRecord* ring = table.FindStarRingItem(601);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(Int(ring->quality), 4);
  EXPECT_EQ(Int(ring->column2), 102);
  EXPECT_EQ(Int(ring->column3), 103);
  EXPECT_EQ(Int(ring->firstValues[0]), 104);
  EXPECT_EQ(Int(ring->secondValues[4]), 113);
  EXPECT_STREQ(ring->name, "second");
  EXPECT_STREQ(ring->description, "d2");
}

const char kLetterPath[] = "data\\scp\\NewDemonLetter.cse";

// Each weight argument must hold exactly five values: the first set fills columns 4 to 8 and the
// second columns 9 to 13, which puts the last number in column 14. For id 3 the columns 2, 3 and
// 14 are 32, 33 and 34.
std::string LetterRow(int id, const std::string& first, const std::string& second) {
  return std::to_string(id) + ",letter" + std::to_string(id) + "," + std::to_string(id * 10 + 2) +
         "," + std::to_string(id * 10 + 3) + "," + first + "," + second + "," +
         std::to_string(id * 10 + 4);
}

// The table has five fixed letters, present with their ids before a file is loaded. Loading
// overwrites the letters it names, and ids outside 1 to 5 are logged and skipped while the load
// succeeds.
TEST_F(GuardianTablesTest, LettersKeepWhatALaterFileDoesNotName) {
  std::vector<std::string> rows;
  for (int id = 1; id <= 5; ++id) rows.push_back(LetterRow(id, "100,100,100,100,100", "1,2,3,4,5"));
  rows.push_back("6,bad");
  rows.push_back("0,bad");
  WriteCse(kLetterPath, File(rows));
  CConfigNewDemonLetter table(m_services, m_random);
  EXPECT_EQ(table.LetterColumn2(1), 0);  // set at construction
  EXPECT_EQ(Int(table.FindLetter(5)->letterId), 5);
  ASSERT_EQ(table.Create(kLetterPath), 1);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{Cp936("书简ID(6)配置错误"), Cp936("书简ID(0)配置错误")}));
  EXPECT_STREQ(table.FindLetter(3)->name, "letter3");
  EXPECT_EQ(table.LetterColumn2(3), 32);
  EXPECT_EQ(table.LetterColumn3(3), 33);
  EXPECT_EQ(table.LetterColumn14(3), 34);
  // The accessors answer -1 for an unknown id, which keeps it apart from the 0 of a letter that
  // has not been loaded.
  for (int id : {0, 6, -1}) {
    EXPECT_EQ(table.LetterColumn2(id), -1);
    EXPECT_EQ(table.LetterColumn3(id), -1);
    EXPECT_EQ(table.LetterColumn14(id), -1);
  }
  WriteCse(kLetterPath,
           File({LetterRow(1, "1,1,1,1,1", "0,0,0,0,0"), "2," + std::string(40, 'n')}));
  // The second file names letters 1 and 2 only. Letter 2's row ends after the name, so its column
  // 2 falls from 22 to 0: a named letter is replaced as a whole, not merged with its old values.
  EXPECT_TRUE(Update(kLetterPath));
  EXPECT_EQ(table.LetterColumn2(1), 12);
  EXPECT_EQ(Int(table.FindLetter(1)->firstWeights[0]), 1);
  EXPECT_EQ(std::string(table.FindLetter(2)->name), std::string(31, 'n'));
  EXPECT_EQ(table.FindLetter(2)->name[32], 0);
  EXPECT_EQ(table.LetterColumn2(2), 0);
  EXPECT_EQ(table.LetterColumn2(3), 32);  // letters 3 to 5 as they were
  EXPECT_STREQ(table.FindLetter(5)->name, "letter5");
}

// Slots count from 1, and the slot is the first whose running weight total exceeds the roll.
// Letter 3's second set, 0,0,10,0,5, has totals 0,0,10,10,15: roll 9 gives slot 3, roll 10 passes
// over the empty slot 4 to 5, and roll 15 is past the end and gives 1. Slot 1 is also the answer
// for unknown letters and all-zero weights, so callers cannot tell these from a real draw.
TEST_F(GuardianTablesTest, LetterSlotsWalkTheChosenWeights) {
  WriteCse(kLetterPath, File({LetterRow(3, "100,100,100,100,100", "0,0,10,0,5"),
                              LetterRow(4, "0,0,0,0,0", "0,0,0,0,0")}));
  CConfigNewDemonLetter table(m_services, m_random);
  ASSERT_EQ(table.Create(kLetterPath), 1);
  struct Case {
    int32_t letter, set, roll, expected;
  };
  // Set 0 picks the first weights; 1 and also 7 pick the second. Roll 12 with set 7 shows it: the
  // first weights would give slot 1, the second give 5.
  const Case cases[] = {
      {3, 0, 150, 2}, {3, 0, 1, 1}, {3, 0, 99, 1}, {3, 0, 100, 2}, {3, 0, 499, 5},
      {3, 0, 500, 1}, {3, 1, 9, 3}, {3, 1, 10, 5}, {3, 1, 14, 5},  {3, 1, 15, 1},
      {3, 7, 12, 5},  {4, 0, 1, 1}, {0, 0, 1, 1},  {6, 0, 150, 1}, {-1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.DrawLetterSlot(c.letter, c.set, c.roll), c.expected)
        << c.letter << " " << c.set << " " << c.roll;
  }
  EXPECT_EQ(m_random.draws, 0);
  // A roll made by the table ranges over 1 to 9999 whatever the weights add up to. With a total of
  // 500, everything from 500 upward ends in slot 1.
  m_random.Set({16384});  // roll 5000: past the weights
  EXPECT_EQ(table.DrawLetterSlot(3, 0, 0), 1);
  m_random.Set({1639});  // 1639 * 9999 / 32768 = 500.1 -> roll 501, past the weights too
  EXPECT_EQ(table.DrawLetterSlot(3, 0, -1), 1);
  m_random.Set({800});  // -> roll 245
  EXPECT_EQ(table.DrawLetterSlot(3, 0, 0), 3);
  EXPECT_EQ(m_random.draws, 3);
  EXPECT_EQ(table.DrawLetterSlot(7, 0, 0), 1);
  EXPECT_EQ(m_random.draws, 3);  // an unknown letter draws nothing
}

const char kIntervalPath[] = "data\\scp\\NewDemonQuanlityInterval.cse";

// Row 6 and row 0 are logged and skipped, leaving a matrix of qualities 1 to 5 by columns 1 to 5.
// Rows the file does not give, such as 3, read as 0.
TEST_F(GuardianTablesTest, QualityIntervalCellsAndDraws) {
  WriteCse(kIntervalPath,
           File({"1,11,12,13,14,15", "2,10,0,5,0,1", "6,9,9,9,9,9", "0,9,9,9,9,9", "5,0,0,0,0,0"}));
  CConfigNewDemonQualityInterval table(m_services, m_random);
  ASSERT_EQ(table.Create(kIntervalPath), 1);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{Cp936("品质区间(6)配置错误"), Cp936("品质区间(0)配置错误")}));
  EXPECT_EQ(table.QualityIntervalValue(1, 1), 11);
  EXPECT_EQ(table.QualityIntervalValue(2, 3), 5);
  // Row and column are corrected separately, each becoming 1 when outside 1 to 5: (6, 6) reads
  // cell (1, 1), (0, 5) reads (1, 5) and (2, -1) reads (2, 1).
  EXPECT_EQ(table.QualityIntervalValue(6, 6), 11);
  EXPECT_EQ(table.QualityIntervalValue(0, 5), 15);
  EXPECT_EQ(table.QualityIntervalValue(2, -1), 10);
  EXPECT_EQ(table.QualityIntervalValue(3, 3), 0);

  // Qualities 2 and 2: column sums 20, 0, 10, 0, 2; total 32; Random (32, 1) = 1 + r * 31 / 32768.
  const int32_t twice[] = {2, 2};
  struct Case {
    int32_t r, expected;
  };
  // The running totals are 20, 20, 30, 30, 32, and a column is hit when its total exceeds the
  // roll. 21139 gives roll 20, the first to miss column 1; 30653 gives 29 and still hits column 3;
  // 30654 gives 30 and moves on to column 5. Columns 2 and 4 add nothing and cannot be hit.
  const Case cases[] = {{0, 1}, {20000, 1}, {21139, 3}, {30653, 3}, {30654, 5}, {32767, 5}};
  for (const Case& c : cases) {
    m_random.Set({c.r});
    EXPECT_EQ(table.DrawQuality(twice, 2), c.expected) << c.r;
  }
  const int draws = m_random.draws;
  // One value outside 1 to 5 rejects the whole list, even beside a usable 2. A null list is
  // answered before it is read, despite its count of 3. All of them return quality 1.
  const int32_t withZero[] = {2, 0};
  const int32_t withSix[] = {6};
  EXPECT_EQ(table.DrawQuality(withZero, 2), 1);
  EXPECT_EQ(table.DrawQuality(withSix, 1), 1);
  EXPECT_EQ(table.DrawQuality(nullptr, 3), 1);
  EXPECT_EQ(m_random.draws, draws);  // no draw for a bad list
  const int32_t empty[] = {5};
  m_random.Set({32767});
  EXPECT_EQ(table.DrawQuality(empty, 1), 1);  // total 0: roll 1, nothing reached
  EXPECT_EQ(m_random.draws, draws + 1);
}

// Unlike letters, the matrix is cleared on an update: quality 1, named only in the first file,
// reads 0 afterwards.
TEST_F(GuardianTablesTest, QualityIntervalReloadStartsFromZero) {
  WriteCse(kIntervalPath, File({"1,11,12,13,14,15"}));
  CConfigNewDemonQualityInterval table(m_services, m_random);
  ASSERT_EQ(table.Create(kIntervalPath), 1);
  WriteCse(kIntervalPath, File({"2,1,1,1,1,1"}));
  EXPECT_TRUE(Update(kIntervalPath));
  EXPECT_EQ(table.QualityIntervalValue(1, 1), 0);
  EXPECT_EQ(table.QualityIntervalValue(2, 1), 1);
}

const char kQualitySkillPath[] = "data\\scp\\NewDemonQuanlitySkill.cse";

// A row is a quality, a count and then pairs of skill and weight. The count decides the length of
// the list: 0 and -2 give an empty one although a pair follows, and a count above the pairs
// present is padded. Quality 6 is logged and skipped without failing the load.
TEST_F(GuardianTablesTest, QualitySkillListsAndDraws) {
  WriteCse(kQualitySkillPath, File({"1,2,101,3000,102,7000", "2,3,0,50,201,100", "3,0,301,5",
                                    "4,-2,401,5", "6,1,601,1", "5,3,501,10,502,20"}));
  CConfigNewDemonQualitySkill table(m_services, m_random);
  ASSERT_EQ(table.Create(kQualitySkillPath), 1);
  EXPECT_EQ(Lines(), std::vector<std::string>{Cp936("品质区间(6)配置错误")});
  ASSERT_EQ(table.Entries(5).size(), 3u);  // count 3, two pairs: a (0, 0) entry is added
  EXPECT_EQ(table.Entries(5)[2].skillId, 0);
  EXPECT_EQ(table.Entries(5)[2].weight, 0);
  EXPECT_EQ(table.Entries(5)[2].quality, 5);
  EXPECT_TRUE(table.Entries(3).empty());
  EXPECT_TRUE(table.Entries(4).empty());

  struct Case {
    int32_t quality, r, expected;
  };
  // roll = 1 + r * 9999 / 32768
  const Case cases[] = {
      {1, 0, 101},
      {1, 9827, 101},
      {1, 9830, 102},
      {1, 32767, 102},
      {9, 9830, 102},
      {0, 0, 101},  // other qualities draw from 1
      {2, 0, 201},
      {2, 32767, 201},  // skill 0 never counts; past the weights: the first
                        // positive skill listed
      {3, 0, 0},
      {5, 32767, 501},  // nothing reached: the first skill
  };
  for (const Case& c : cases) {
    m_random.Set({c.r});
    EXPECT_EQ(table.DrawQualitySkill(c.quality), c.expected) << c.quality << " " << c.r;
  }
  // One random number for each of the ten cases, the empty list of quality 3 included. Code that
  // shares the generator depends on this count.
  EXPECT_EQ(m_random.draws, 10);
}

// A count taken as it stands would pad the list to over two billion entries. The limit caps the
// length, and the pairs really present keep their places at the front.
TEST_F(GuardianTablesTest, AnEnormousQualitySkillCountIsBounded) {
  WriteCse(kQualitySkillPath, File({"1,2147483647,101,10,102,20"}));
  CConfigNewDemonQualitySkill table(m_services, m_random);
  ASSERT_EQ(table.Create(kQualitySkillPath), 1);
  EXPECT_EQ(table.Entries(1).size(),
            static_cast<size_t>(CConfigNewDemonQualitySkill::kMaxPaddedEntries));
  EXPECT_EQ(table.Entries(1)[1].skillId, 102);
}

// The set over seven small files.
class NewDemonConfigTest : public GuardianTablesTest {
 protected:
  // One acceptable row per table, enough for each to load without a message. Later tests alter or
  // remove single files, so all seven are written anew on each call.
  void WriteAll() {
    WriteCse(CNewDemonConfig::kInfoPath, File({"1,1,1,1,1,1"}));
    WriteCse(CNewDemonConfig::kLetterPath, File({LetterRow(1, "1,1,1,1,1", "2,2,2,2,2")}));
    WriteCse(CNewDemonConfig::kPropertyPath, File({"5,p,d,0,0,1,0,1,2,3,4,5,6"}));
    WriteCse(CNewDemonConfig::kSkillPath, File({SkillRow(21, 1, {10})}));
    WriteCse(CNewDemonConfig::kStarRingPath, File({"501,1"}));
    WriteCse(CNewDemonConfig::kQualityIntervalPath, File({"1,1,0,0,0,0"}));
    WriteCse(CNewDemonConfig::kQualitySkillPath, File({"1,1,101,10"}));
  }
  // As a member of the derived class it is constructed after the inherited m_services and m_random
  // it is given, and destroyed before them.
  CNewDemonConfig m_set{m_services, m_random};
};

// Calls go through a reference to the interface, so this also checks that the set passes each
// operation on to the right table.
TEST_F(NewDemonConfigTest, LoadsSevenFilesAndAnswersThroughItsInterface) {
  WriteAll();
  ASSERT_TRUE(m_set.LoadAll());
  EXPECT_TRUE(Lines().empty());
  INewDemonConfig& config = m_set;
  EXPECT_NE(config.FindLevel(1), nullptr);
  EXPECT_NE(config.FindProperty(5), nullptr);
  EXPECT_EQ(Int(config.FindSkill(21)->quality), 1);
  EXPECT_EQ(config.DrawSkill(1, 5)->skillId, 21);
  EXPECT_NE(config.FindStarRingItem(501), nullptr);
  // The second weights are all 2, with totals 2, 4 and so on, so roll 3 lands in slot 2.
  EXPECT_EQ(config.DrawLetterSlot(1, 1, 3), 2);
  EXPECT_EQ(config.LetterColumn2(1), 12);
  EXPECT_EQ(config.LetterColumn3(1), 13);
  EXPECT_EQ(config.LetterColumn14(1), 14);
  EXPECT_EQ(config.LetterColumn2(0), -1);
  EXPECT_EQ(config.LetterColumn2(6), -1);
  EXPECT_EQ(config.QualityIntervalValue(1, 1), 1);
  const int32_t one[] = {1};
  // No random value is scripted for this draw or the next. Column 1 holds the only weight and
  // quality 1 is also the fallback; likewise 101 is the only skill listed. The results hold for
  // any roll.
  EXPECT_EQ(config.DrawQuality(one, 1), 1);
  EXPECT_EQ(config.DrawQualitySkill(1), 101);
  for (int32_t value : {0, 1, -1, 123456}) {
    EXPECT_EQ(config.Reserved1(value), 0);
    EXPECT_EQ(config.Reserved2(value), 0);
    EXPECT_EQ(config.Reserved3(value), 0);
  }
  // Each table stays registered for its file: an update re-parses that table alone.
  WriteCse(CNewDemonConfig::kStarRingPath, File({"502,2"}));
  EXPECT_TRUE(Update(CNewDemonConfig::kStarRingPath));
  // An update of the star-ring file drops the items it no longer names, where the letter table
  // would have kept them.
  EXPECT_EQ(config.FindStarRingItem(501), nullptr);
  EXPECT_EQ(Int(config.FindStarRingItem(502)->quality), 2);
  EXPECT_NE(config.FindSkill(21), nullptr);
}

// A failed load is not rolled back: levels and letters, read before the missing file, stay filled.
// The later tables answer as empty ones do, with null pointers or 0.
TEST_F(NewDemonConfigTest, AMissingPropertyFileStopsAfterLevelsAndLetters) {
  WriteAll();
  Remove(CNewDemonConfig::kPropertyPath);
  EXPECT_FALSE(m_set.LoadAll());
  EXPECT_EQ(Lines(), std::vector<std::string>{std::string("ConfigureBase::Create(") +
                                              CNewDemonConfig::kPropertyPath + ")"});
  EXPECT_NE(m_set.FindLevel(1), nullptr);
  EXPECT_EQ(m_set.LetterColumn2(1), 12);
  EXPECT_EQ(m_set.FindSkill(21), nullptr);
  EXPECT_EQ(m_set.FindStarRingItem(501), nullptr);
  EXPECT_EQ(m_set.QualityIntervalValue(1, 1), 0);
  EXPECT_EQ(m_set.DrawQualitySkill(1), 0);
}

TEST_F(NewDemonConfigTest, EachFileInOrderStopsTheLoad) {
  const char* order[] = {CNewDemonConfig::kInfoPath,        CNewDemonConfig::kLetterPath,
                         CNewDemonConfig::kPropertyPath,    CNewDemonConfig::kSkillPath,
                         CNewDemonConfig::kStarRingPath,    CNewDemonConfig::kQualityIntervalPath,
                         CNewDemonConfig::kQualitySkillPath};
  for (const char* missing : order) {
    // Restores the file removed in the previous round. The log is cleared and a new set is built
    // for the same reason: each round must see one missing file and exactly one message, for that
    // file alone.
    WriteAll();
    Remove(missing);
    ClearLines();
    CNewDemonConfig set(m_services, m_random);
    EXPECT_FALSE(set.LoadAll()) << missing;
    EXPECT_EQ(Lines(),
              std::vector<std::string>{std::string("ConfigureBase::Create(") + missing + ")"});
    // The set of this round goes out of scope at the closing brace, so its tables are taken out of
    // the registry while they still exist and before the next round registers its own for the same
    // paths.
    UnregisterTables(m_services);
  }
}

// Callers that reach the set through its vtable depend on the order of the virtual functions.
// Inserting or moving one in INewDemonConfig shifts the slots behind it, and this test then fails,
// Reserved1 to Reserved3 being pinned as well.
TEST(NewDemonConfigSlots, EveryOperationSitsInItsFixedSlot) {
  EXPECT_SLOT(INewDemonConfig, 0, FindProperty);
  EXPECT_SLOT(INewDemonConfig, 1, FindSkill);
  EXPECT_SLOT(INewDemonConfig, 2, DrawSkill);
  EXPECT_SLOT(INewDemonConfig, 3, FindLevel);
  EXPECT_SLOT(INewDemonConfig, 4, FindStarRingItem);
  EXPECT_SLOT(INewDemonConfig, 5, DrawLetterSlot);
  EXPECT_SLOT(INewDemonConfig, 6, LetterColumn2);
  EXPECT_SLOT(INewDemonConfig, 7, LetterColumn3);
  EXPECT_SLOT(INewDemonConfig, 8, LetterColumn14);
  EXPECT_SLOT(INewDemonConfig, 9, Reserved1);
  EXPECT_SLOT(INewDemonConfig, 10, Reserved2);
  EXPECT_SLOT(INewDemonConfig, 11, QualityIntervalValue);
  EXPECT_SLOT(INewDemonConfig, 12, DrawQuality);
  EXPECT_SLOT(INewDemonConfig, 13, DrawQualitySkill);
  EXPECT_SLOT(INewDemonConfig, 14, Reserved3);
  // The guardian tables' base: the two notifications first, then (after the destructor) Parse.
  EXPECT_EQ((SlotOf)(&ConfigureBase::OnLoad), 0);
  EXPECT_EQ((SlotOf)(&ConfigureBase::OnUpdate), 1);
  // Only a lower limit is checked, because a virtual destructor takes one slot or two depending on
  // the platform's ABI.
  EXPECT_GT((SlotOf)(&ConfigureBase::Parse), 1);
}

}  // namespace
