// Pet base properties, level bonuses, training, titles, growth constants, AI pet skills,
// forbidden areas, mounts, mount avatars and riding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/IThing.h"
#include "tables/CConfigAIPetSkill.h"
#include "tables/CConfigHorse.h"
#include "tables/CConfigHorseAvatar.h"
#include "tables/CConfigPetAddProp.h"
#include "tables/CConfigPetBaseProp.h"
#include "tables/CConfigPetBasePropEx.h"
#include "tables/CConfigPetTitle.h"
#include "tables/CConfigQicheng.h"
#include "tables/CConfigSkillArea.h"
#include "tables/CConfigTrainAddProp.h"
#include "tests/tables/TableDoubles.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Checks table readers by feeding them small scripts and asking for the stored records. A test
// writes its script through the fixture, builds the table on the shared m_services, loads it, then
// compares lookups and, where reports matter, the exact output of Lines(). Reload tests write the
// same path again and call Update, which reaches the table built earlier in that test, so the
// table must still be alive at that point. Each number in a script is chosen so that a shifted
// column or a wrong row shows up as a wrong value.
class PetTablesTest : public TableTest {};

// Makes count neighbouring cells that rise by one, so the expected value at index i is first + i.
// Numbers(20, 8) gives the cells 20 to 27.
std::string Numbers(int first, int count) {
  return Cells(count, [first](int i) { return std::to_string(first + i); });
}

// One kind holds eight variation entries, numbered 0 to 7. The first two rows after the header are
// passed over, so the real data begins at row 2; the row named "never" would otherwise compete
// with "rabbit" for kind 1, variation 0.
TEST_F(PetTablesTest, BaseVariationsFillTheirOwnEntryAndOutOfRangeRowsAreSkipped) {
  const char path[] = "data\\scp\\PetBaseProp.cse";
  // kind, variation, name, model, extra 4..6, values 7..14
  WriteCse(path,
           Csv({"kind,var,name,model,a,b,c,v0,v1,v2,v3,v4,v5,v6,v7",
                "1,0,never,1,1,1,1," + Numbers(1, 8),  // row 0: never read
                ",,,,",                                // row 1: never read
                "1,0,rabbit,5,10,11,12," + Numbers(20, 8),
                "1,7,rabbit7,6,13,14,15," + Numbers(30, 8), "1,8,eight,7,0,0,0," + Numbers(40, 8),
                "1,-1,minus,8,0,0,0," + Numbers(50, 8), "2,3,fox,9,0,0,0," + Numbers(60, 8)}));
  CConfigPetBaseProp table(m_services);
  ASSERT_TRUE(table.Load());
  const std::string tooHigh = Cp936("CConfigPetBaseProp脚本配置超出变异等级最大限制。");
  // Variations 8 and -1 produce one line each, and the load still succeeds because a bad variation
  // costs only its own row.
  EXPECT_EQ(Lines(), (std::vector<std::string>{tooHigh, tooHigh}));

  const PetBasePropEntry* first = table.PetBaseProp(1, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->variation, 0);
  EXPECT_EQ(first->petKind, 1);
  EXPECT_STREQ(first->name, "rabbit");
  EXPECT_EQ(first->model, 5);
  EXPECT_EQ(first->values[0], 20);
  EXPECT_EQ(first->values[7], 27);
  EXPECT_EQ(first->extra[0], 10);
  EXPECT_EQ(first->extra[2], 12);
  EXPECT_STREQ(table.PetBaseProp(1, 7)->name, "rabbit7");
  EXPECT_EQ(table.PetBaseProp(1, 3)->variation, 0);  // untouched entries stay zero
  EXPECT_STREQ(table.PetBaseProp(1, 3)->name, "");
  // A present kind answers null only for a variation outside 0 to 7. An unfilled one inside the
  // range, such as 3 above, answers a zeroed entry, so a non-null result does not prove that a row
  // existed.
  EXPECT_EQ(table.PetBaseProp(1, 8), nullptr);
  EXPECT_EQ(table.PetBaseProp(1, -1), nullptr);
  // Kind 2 has a single row, for variation 3, and its values start at 60.
  EXPECT_EQ(table.PetBaseProp(2, 3)->values[0], 60);
  EXPECT_EQ(table.PetBaseProp(3, 0), nullptr);
}

// Lookups take the level first and the kind second, the same order as the first two columns.
// Levels 1 and 130 are the accepted ends; 0 and 131 lie just outside them.
TEST_F(PetTablesTest, LevelBonusesAcceptLevelsOneTo130) {
  const char path[] = "data\\scp\\PetAddProp.cse";
  WriteCse(path, Csv({"level,kind,v0", "desc,1," + Numbers(0, 8), "1,4," + Numbers(1, 8),
                      "130,4," + Numbers(100, 8), "131,4," + Numbers(200, 8),
                      "0,4," + Numbers(300, 8), "1,4," + Numbers(400, 8)}));
  CConfigPetAddProp table(m_services);
  ASSERT_TRUE(table.Load());
  const std::string outOfRange = Cp936("CConfigPetAddProp脚本配置超出等级限制。");
  // The two lines belong to levels 131 and 0. Neither the repeated level 1 nor the description row
  // is reported.
  EXPECT_EQ(Lines(), (std::vector<std::string>{outOfRange, outOfRange}));
  ASSERT_NE(table.PetAddProp(1, 4), nullptr);
  EXPECT_EQ(table.PetAddProp(1, 4)->values[0], 400);  // a later row of the same level overwrites
  EXPECT_EQ(table.PetAddProp(1, 4)->level, 1);
  // The row for level 130 holds 100 to 107, so index 7 is its last column.
  EXPECT_EQ(table.PetAddProp(130, 4)->values[7], 107);
  EXPECT_EQ(table.PetAddProp(130, 4)->petKind, 4);
  EXPECT_EQ(table.PetAddProp(131, 4), nullptr);
  EXPECT_EQ(table.PetAddProp(0, 4), nullptr);
  EXPECT_EQ(table.PetAddProp(50, 4)->level, 0);  // present kind, level never filled
  EXPECT_EQ(table.PetAddProp(1, 1), nullptr);    // row 0 is never read
}

// A training row has 3 leading cells and then 10 blocks of 15, which makes 153 cells. The block of
// level n starts at column 3 + (n - 1) * 15, so level 2 starts at column 18.
TEST_F(PetTablesTest, TrainingRowCarriesTenLevelsOfFifteenColumns) {
  std::string row = "7,100,20";
  for (int level = 1; level <= 10; ++level) {
    // Each block is 14 numbers and a name. Level 3 carries 300 to 313 and "name3", so reading a
    // neighbouring block changes every value checked below.
    row += "," + Numbers(level * 100, 14) + ",name" + std::to_string(level);
  }
  WriteCse("data\\scp\\TrainAddProp.cse", Csv({"id,cost,time", "desc", row}));
  CConfigTrainAddProp table(m_services);
  ASSERT_TRUE(table.Load());
  for (int level = 1; level <= 10; ++level) {
    const TrainAddPropLevelEntry* entry = table.TrainAddProp(7, level);
    ASSERT_NE(entry, nullptr) << level;
    EXPECT_EQ(entry->values[0], level * 100) << level;
    EXPECT_EQ(entry->values[13], level * 100 + 13) << level;
    // Cost and time stand once at the head of the row but are answered with every level's entry.
    EXPECT_EQ(entry->cost, 100);
    EXPECT_EQ(entry->time, 20);
    EXPECT_EQ(std::string(entry->name), "name" + std::to_string(level));
  }
  // Levels count from 1, so both 0 and 11 answer null even though id 7 is present.
  EXPECT_EQ(table.TrainAddProp(7, 0), nullptr);
  EXPECT_EQ(table.TrainAddProp(7, 11), nullptr);
  EXPECT_EQ(table.TrainAddProp(8, 1), nullptr);
}

TEST_F(PetTablesTest, TitlesKeepNineCharacters) {
  WriteCse("data\\scp\\PetTitle.cse",
           Csv({"id,title", "desc,x", "1," + Cp936("初生"), "2,abcdefghijkl", "3,"}));
  CConfigPetTitle table(m_services);
  ASSERT_TRUE(table.Load());
  // Two Chinese characters take four bytes in code page 936, well inside the limit, and come back
  // whole.
  EXPECT_EQ(std::string(table.FindPetTitle(1)->title), Cp936("初生"));
  // Twelve letters are cut to the first nine.
  EXPECT_STREQ(table.FindPetTitle(2)->title, "abcdefghi");
  // An id with an empty title still has a record; only an id without a row, such as 4, answers
  // null.
  EXPECT_STREQ(table.FindPetTitle(3)->title, "");
  EXPECT_EQ(table.FindPetTitle(4), nullptr);
}

// The constants can be read before any load, and a load lays the script's keys over the defaults.
// The three lists have fixed lengths, and their getters answer 0 for an index outside them.
TEST_F(PetTablesTest, GrowthConstantsTakeDefaultsForMissingKeys) {
  const char path[] = "data\\scp\\PetBasePropEx.res";
  CConfigPetBasePropEx table(m_services);
  EXPECT_EQ(table.PetGrowthConstants()->forceRateOfPa, 40);  // defaults before any load
  WriteRes(path,
           "growth {\n  PotentialAdd = 1, 2, 3, 4, 5\n  Grow_rate = 10, 20\n"
           "  Carry_rate = 1, 2, 3, 4, 5, 6, 7, 8\n  force_rateof_pa = 55\n  attack_rate = 9\n}\n");
  ASSERT_TRUE(table.Load());
  const PetGrowthBlock* block = table.PetGrowthConstants();
  EXPECT_EQ(block->forceRateOfPa, 55);
  EXPECT_EQ(block->attackRate, 9);
  // This check and the next three concern keys the script leaves out, so they show the built-in
  // values next to the two that were overridden.
  EXPECT_EQ(block->celerityRateOfPs, 3);
  EXPECT_EQ(block->constitRateOfHp, 400);
  EXPECT_EQ(block->wisdomRateOfMd, 150);
  EXPECT_EQ(block->defaultBaseHedge, 2);
  // The list holds five numbers at indexes 0 to 4, so 4 gives the last one while 5 and -1 give 0.
  EXPECT_EQ(table.PetPotentialAdd(4), 5);
  EXPECT_EQ(table.PetPotentialAdd(5), 0);
  EXPECT_EQ(table.PetPotentialAdd(-1), 0);
  EXPECT_EQ(table.PetGrowRate(1), 20);
  EXPECT_EQ(table.PetGrowRate(2), 0);   // a short list leaves zeros
  EXPECT_EQ(table.PetCarryRate(6), 7);  // a long list is cut to seven
  EXPECT_EQ(table.PetCarryRate(7), 0);

  // The new script names one key only. An update starts again from the defaults: the earlier 55
  // returns to 40 and the potential list to zeros, so nothing of the previous file is carried
  // over.
  WriteRes(path, "growth {\n  veracity_rate = 3\n}\n");
  EXPECT_TRUE(Update(path));
  EXPECT_EQ(table.PetGrowthConstants()->forceRateOfPa, 40);
  EXPECT_EQ(table.PetGrowthConstants()->veracityRate, 3);
  EXPECT_EQ(table.PetPotentialAdd(0), 0);
}

// A script with only a remark has no growth item to read. Here that fails the load and writes the
// common failure line, unlike a single absent key, which just takes its default.
TEST_F(PetTablesTest, AGrowthScriptWithoutItsItemFails) {
  WriteRes("data\\scp\\PetBasePropEx.res", "# nothing\n");
  CConfigPetBasePropEx table(m_services);
  EXPECT_FALSE(table.Load());
  EXPECT_EQ(Lines().back(), LoadFailedLine("data\\scp\\PetBasePropEx.res"));
}

const char kAIPetSkillPath[] = "Data\\scp\\AIPetSkill.res";

// A repeated id is reported once and the load goes on. The second item with id 1 sets only its
// type, which shows whether the records are merged or replaced.
TEST_F(PetTablesTest, AIPetSkillKeysDefaultsAndRepeatedIds) {
  WriteRes(kAIPetSkillPath,
           "skills {\n"
           "  skill { PetSkillID = 1; SkillV2ID = 1101; Name = \"bite\"; SkillType = 2\n"
           "          CommonColding = 1000; Probabilitys = 1, 2, 3, 4, 5, 6, 7, 8\n"
           "          Probabilitys_EX = 9, 10; ImgResID = 9101 }\n"
           "  skill { PetSkillID = 2; Name = \"" +
               std::string(40, 'n') +
               "\" }\n"
               "  skill { PetSkillID = 1; SkillType = 7 }\n"
               "}\n");
  CConfigAIPetSkill table(m_services);
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(Lines(), std::vector<std::string>{Cp936("AI宠物技能脚本...ID重复:1...")});
  const AIPetSkillRecord* repeated = table.FindAIPetSkill(1);
  ASSERT_NE(repeated, nullptr);
  EXPECT_EQ(repeated->skillType, 7);  // the later item replaces the earlier
  // The first item gave 1101. Answering -1, the default, proves that the whole record was replaced
  // and no key survived from the earlier item.
  EXPECT_EQ(repeated->skillV2Id, -1);
  const AIPetSkillRecord* longName = table.FindAIPetSkill(2);
  ASSERT_NE(longName, nullptr);
  // Forty letters are cut to 32, one more than the mount and riding names keep.
  EXPECT_EQ(std::string(longName->name), std::string(32, 'n'));
  EXPECT_EQ(longName->skillV2Id, -1);
  EXPECT_EQ(longName->probabilitys[0], 0);
  EXPECT_EQ(table.FindAIPetSkill(3), nullptr);
}

// The full set of keys needs a script without repeated ids, because a later item would wipe the
// values to be checked.
TEST_F(PetTablesTest, AIPetSkillReadsEveryKeyAndRefusesUpdates) {
  WriteRes(kAIPetSkillPath,
           "skills {\n  skill { PetSkillID = 5; SkillV2ID = 1105; Name = \"fire\"; SkillType = 2\n"
           "    CommonColding = 3000; Probabilitys = 1, 2, 3, 4, 5, 6, 7, 8\n"
           "    Probabilitys_EX = 9, 10; ImgResID = 9105 }\n}\n");
  CConfigAIPetSkill table(m_services);
  ASSERT_TRUE(table.Load());
  const AIPetSkillRecord* skill = table.FindAIPetSkill(5);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->skillV2Id, 1105);
  EXPECT_STREQ(skill->name, "fire");
  EXPECT_EQ(skill->commonColding, 3000);
  EXPECT_EQ(skill->probabilitys[7], 8);
  EXPECT_EQ(skill->probabilitysEx[1], 10);
  // Only two numbers were given for this list; the places behind them stay zero.
  EXPECT_EQ(skill->probabilitysEx[2], 0);
  EXPECT_EQ(skill->imgResId, 9105);
  WriteRes(kAIPetSkillPath, "skills {\n  skill { PetSkillID = 6 }\n}\n");
  // The update answers false and leaves the table as loaded: id 5 is still found and id 6 never
  // enters.
  EXPECT_FALSE(Update(kAIPetSkillPath));
  EXPECT_NE(table.FindAIPetSkill(5), nullptr);
  EXPECT_EQ(table.FindAIPetSkill(6), nullptr);
}

// This table writes a failure line of its own when the list is absent.
TEST_F(PetTablesTest, AnAIPetSkillScriptWithoutItsListIsReportedAndFails) {
  WriteRes(kAIPetSkillPath, "# empty\n");
  CConfigAIPetSkill table(m_services);
  EXPECT_FALSE(table.Load());
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines().back(), Cp936("AI脚本装载失败...原因:没资源对象？..."));
  // The common failure line must not appear as well, so a caller sees one kind of report for this
  // failure.
  for (const std::string& line : Lines()) EXPECT_NE(line, LoadFailedLine(kAIPetSkillPath));
}

using tabledoubles::StandingThing;

const char kSkillAreaPath[] = "Data\\scp\\SkillAreaManage.res";

// Rectangles are written as left, top, right, bottom. A point on the left or top edge is inside,
// one on the right or bottom edge is outside.
TEST_F(PetTablesTest, ForbiddenAreasExcludeTheirRightAndBottomEdges) {
  // The lowercase block name is accepted like the other spelling, while the block named Other adds
  // nothing despite its large rectangle. Map 2 appears twice to show which of the two items
  // counts.
  WriteRes(kSkillAreaPath,
           "areas {\n"
           "  area { MapID = 1\n"
           "    forbidpetattack { rect = 100, 200, 300, 400 }\n"
           "    ForbidPetAttack { rect = 1000, 1000, 1010, 1010 }\n"
           "    ForbidPetAttack { rect = 5, 5 }\n"
           "    ForbidPetSkill { skills = 7, 8, 9 }\n"
           "    Other { rect = 0, 0, 10000, 10000 }\n"
           "  }\n"
           "  area { MapID = 2\n    ForbidPetAttack { rect = 0, 0, 50, 50 }\n  }\n"
           "  area { MapID = 2\n    ForbidPetAttack { rect = 60, 60, 70, 70 }\n  }\n"
           "}\n");
  CConfigSkillArea table(m_services);
  ASSERT_TRUE(table.Load());
  struct Case {
    int32_t map, x, y, kind;
    bool inside;
  };
  // For 100, 200, 300, 400 the point 299,399 is the last one inside; x = 300 or y = 400 is already
  // out. Point 5000,5000 would match only the ignored block. On map 2 the point 10,10 fails and
  // 65,65 passes, because the later item replaced the earlier.
  const Case cases[] = {
      {1, 100, 200, 0, true},    {1, 299, 399, 0, true},  {1, 300, 250, 0, false},
      {1, 150, 400, 0, false},   {1, 99, 250, 0, false},  {1, 1005, 1005, 0, true},
      {1, 150, 250, 1, false},   {1, 150, 250, 2, false}, {1, 150, 250, -1, false},
      {1, 5000, 5000, 0, false}, {2, 10, 10, 0, false},   {2, 65, 65, 0, true},
      {3, 150, 250, 0, false},
  };
  for (const Case& c : cases) {
    StandingThing thing(c.map, c.x, c.y);
    EXPECT_EQ(table.InPetForbidArea(&thing, c.kind), c.inside)
        << c.map << " " << c.x << "," << c.y << " kind " << c.kind;
  }
  // A null thing is answered with false, whatever the areas hold.
  EXPECT_FALSE(table.InPetForbidArea(nullptr, 0));
  const SkillAreaRecord* area = table.FindArea(1);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->rects[0].size(), 3u);  // a two-number rect is read as far as it goes
  EXPECT_EQ(area->skills[2], 9);
  EXPECT_EQ(area->skills[3], 0);
  // Attack rectangles are kept under kind 0. The skill block fills the skills list and leaves kind
  // 1 without rectangles, which is why the kind 1 case above is false.
  EXPECT_TRUE(area->rects[1].empty());
}

TEST_F(PetTablesTest, ForbiddenAreasReloadAndNeedTheirList) {
  WriteRes(kSkillAreaPath,
           "areas {\n  area { MapID = 4\n    ForbidPetAttack { rect = 0, 0, 9, 9 } }\n}\n");
  CConfigSkillArea table(m_services);
  ASSERT_TRUE(table.Load());
  WriteRes(kSkillAreaPath, "areas {\n  area { MapID = 5 }\n}\n");
  // A valid new file replaces the areas: map 4 disappears although the new file does not mention
  // it.
  EXPECT_TRUE(Update(kSkillAreaPath));
  EXPECT_EQ(table.FindArea(4), nullptr);
  ASSERT_NE(table.FindArea(5), nullptr);
  WriteRes(kSkillAreaPath, "# no list\n");
  EXPECT_FALSE(Update(kSkillAreaPath));
  EXPECT_NE(table.FindArea(5), nullptr);  // a refused file changes nothing
}

// No description row is skipped here, so id 801 in the row right after the header must be found.
// The ten columns after the id are a name, eight numbers and a text.
TEST_F(PetTablesTest, MountsStartAtRowZero) {
  const char path[] = "data\\scp\\horse.cse";
  WriteCse(path, Csv({"id,name,v2,v3,v4,v5,v6,v7,v8,v9,text",
                      "801," + Cp936("白马") + "," + Numbers(2, 8) + "," + Cp936("温顺的白马"),
                      "802," + std::string(40, 'h') + ",1"}));
  CConfigHorse table(m_services);
  ASSERT_TRUE(table.Load());
  const HorseRecord* horse = table.FindHorse(801);
  ASSERT_NE(horse, nullptr);
  EXPECT_EQ(std::string(horse->name), Cp936("白马"));
  EXPECT_EQ(horse->values[0], 2);
  EXPECT_EQ(horse->values[7], 9);
  EXPECT_EQ(std::string(horse->text), Cp936("温顺的白马"));
  // Forty letters are cut to 31. The row also ends after one number and is still accepted.
  EXPECT_EQ(std::string(table.FindHorse(802)->name), std::string(31, 'h'));
  // One cell is enough for a record, and the reload drops the mounts of the previous file.
  WriteCse(path, Csv({"id", "803"}));
  EXPECT_TRUE(Update(path));
  EXPECT_EQ(table.FindHorse(801), nullptr);
  EXPECT_NE(table.FindHorse(803), nullptr);
}

// After the name and the id a row holds six pairs of key and value. Mount 801 repeats key 1, with
// 11 and then 13, and the earlier pair wins.
TEST_F(PetTablesTest, MountAvatarAnswersTheFirstMatchingPair) {
  WriteCse("data\\scp\\horseavatar.cse",
           Csv({"name,id,k1,v1", "a,801,1,11,2,12,1,13,4,14,5,15,6,16", "b,802,0,99"}));
  CConfigHorseAvatar table(m_services);
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(table.HorseAvatar(801, 1), 11);
  EXPECT_EQ(table.HorseAvatar(801, 6), 16);
  // An unknown key and an unknown mount both answer 0, so a caller cannot tell them apart.
  EXPECT_EQ(table.HorseAvatar(801, 3), 0);
  EXPECT_EQ(table.HorseAvatar(802, 0), 99);
  EXPECT_EQ(table.HorseAvatar(803, 1), 0);
}

// The 35 letters are cut to 31 without disturbing the six numbers behind them. A row that stops
// after its name, like 902, reads as zeros there.
TEST_F(PetTablesTest, RidingKeepsThirtyOneCharactersOfItsName) {
  WriteCse("Data\\Scp\\QichengTable.cse",
           Csv({"id,name", "901," + std::string(35, 'q') + "," + Numbers(1, 6), "902,x"}));
  CConfigQicheng table(m_services);
  ASSERT_TRUE(table.Load());
  const QichengRecord* riding = table.FindQicheng(901);
  ASSERT_NE(riding, nullptr);
  EXPECT_EQ(std::string(riding->name), std::string(31, 'q'));
  EXPECT_EQ(riding->values[0], 1);
  EXPECT_EQ(riding->values[5], 6);
  EXPECT_EQ(table.FindQicheng(902)->values[0], 0);
  EXPECT_EQ(table.FindQicheng(903), nullptr);
}

}  // namespace
