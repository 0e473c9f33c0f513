// Character and creature tables: experience curves, degression, heads, avatars, castellan
// gown, body parts, monsters, creature properties and clan positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/CConfigActorExp.h"
#include "tables/CConfigActorHeadRes.h"
#include "tables/CConfigAvatarTransfer.h"
#include "tables/CConfigCastellanGown.h"
#include "tables/CConfigClanPos.h"
#include "tables/CConfigCreatureNude.h"
#include "tables/CConfigCreatureProp.h"
#include "tables/CConfigExpDegression.h"
#include "tables/CConfigMonster.h"
#include "tables/CConfigUpdateActorExp.h"
#include "tests/tables/TableTestSupport.h"

namespace {

class CreatureTablesTest : public TableTest {};

TEST_F(CreatureTablesTest, ActorExpReloadKeepsExactlyTheNewRows) {
  const char path[] = "Data\\Scp\\actorexp.cse";
  // The desc row carries level 0 and 999 on purpose: if row 0 were read, the lookup of level 0
  // would give 999 and not 0.
  WriteCse(path, Csv({"d,level,exp", "desc,0,999", "a,1,100", "b,2,250", "c,3,600", "d,2,300"}));
  CConfigActorExp exp(m_services);
  ASSERT_TRUE(exp.Load());
  EXPECT_EQ(exp.ActorExp(0), 0);  // row 0 is never read
  EXPECT_EQ(exp.ActorExp(1), 100);
  EXPECT_EQ(exp.ActorExp(2), 300);  // a repeated level keeps the last row
  EXPECT_EQ(exp.ActorExp(3), 600);
  WriteCse(path, Csv({"d,level,exp", "desc", "a,5,50"}));
  EXPECT_TRUE(Update(path));
  // Level 1 is missing from the new file and reads 0, so an update drops the old curve before it
  // fills in the new one.
  EXPECT_EQ(exp.ActorExp(1), 0);
  EXPECT_EQ(exp.ActorExp(5), 50);
}

// Level 100 is the last one kept, and the row for 101 is dropped on reading. A negative level is
// stored and found like the others, and a level without a row answers 0.
TEST_F(CreatureTablesTest, UpdateActorExpStopsAtLevel100) {
  WriteCse("data\\scp\\update_actorexp.cse",
           Csv({"d,level,exp", "desc", "a,100,7", "a,101,8", "a,-1,9"}));
  CConfigUpdateActorExp exp(m_services);
  ASSERT_TRUE(exp.Load());
  EXPECT_EQ(exp.UpdateActorExp(100), 7);
  EXPECT_EQ(exp.UpdateActorExp(101), 0);
  EXPECT_EQ(exp.UpdateActorExp(-1), 9);
  EXPECT_EQ(exp.UpdateActorExp(50), 0);
}

TEST_F(CreatureTablesTest, ExpDegressionClampsDifferencesAndLevels) {
  // Row for key k: columns 2..17 are 100 * (column - 1), column 18 is 3.
  auto row = [](int key) {
    return "x," + std::to_string(key) + "," +
           Cells(16, [](int i) { return std::to_string(100 * (i + 1)); }) + ",3";
  };
  WriteCse("Data\\Scp\\ExpDegression.cse",
           Csv({"c,level", "desc", row(10), row(138), row(139), row(140), row(238)}));
  CConfigExpDegression degression(m_services);
  ASSERT_TRUE(degression.Load());
  struct Case {
    int32_t level, difference;
    float expected;
  };
  // The difference is clamped to -15..1 and picks column 17 + difference. Thus -15 reads column 2,
  // 100 / 1000 = 0.1, and 0 reads column 17, 1600 / 1000 = 1.6, while 1 reads column 18, whose 3
  // is not divided. Clamping has to come before the offset, since INT32_MAX + 17 would overflow.
  // Level 139 answers 0 although its row exists, because this lookup ends at level 138.
  const Case cases[] = {
      {10, -15, 0.1f}, {10, -20, 0.1f},   {10, -14, 0.2f}, {10, 0, 1.6f},
      {10, 1, 3.0f},   {10, 5, 3.0f},     {138, 0, 1.6f},  {139, 0, 0.0f},
      {-1, 0, 0.0f},   {11, 0, 0.0f},     {10, INT32_MIN, 0.1f}, {10, INT32_MAX, 3.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(degression.ExpDegression(c.level, c.difference), c.expected)
        << c.level << " " << c.difference;
  }
  // The second lookup uses the same rows from key 139 upward, with key = 139 + level. Level 1 with
  // difference -1 therefore reads column 16 of key 140, 1500 / 1000 = 1.5.
  EXPECT_FLOAT_EQ(degression.ExpDegressionB(0, 0), 1.6f);  // key 139
  EXPECT_FLOAT_EQ(degression.ExpDegressionB(1, -1), 1.5f);  // key 140
  EXPECT_FLOAT_EQ(degression.ExpDegressionB(99, 0), 1.6f);  // key 238
  EXPECT_FLOAT_EQ(degression.ExpDegressionB(100, 0), 0.0f);
  EXPECT_FLOAT_EQ(degression.ExpDegressionB(2, 0), 0.0f);   // key 141 absent
  EXPECT_FLOAT_EQ(degression.ExpDegressionB(-5, 0), 0.0f);
}

// The same cell value 3 stands in columns 17 and 18, so the two answers differ only by the
// division by 1000.
TEST_F(CreatureTablesTest, ExpDegressionDividesAllButTheLastColumn) {
  WriteCse("Data\\Scp\\ExpDegression.cse",
           Csv({"c,level", "desc", "x,5," + Cells(15, [](int) { return std::string("0"); }) + ",3,3"}));
  CConfigExpDegression degression(m_services);
  ASSERT_TRUE(degression.Load());
  EXPECT_FLOAT_EQ(degression.ExpDegression(5, 0), 0.003f);  // column 17
  EXPECT_FLOAT_EQ(degression.ExpDegression(5, 1), 3.0f);    // column 18
}

TEST_F(CreatureTablesTest, HeadResourcesAreSearchedInFileOrder) {
  const char path[] = "Data\\Scp\\actorheadres.cse";
  // Head 101 appears twice with different values, which shows which row a lookup takes.
  WriteCse(path, Csv({"a,b,head,v0,v1,v2,v3,v4,v5", "desc", "1,1,101,10,11,12,13,14,15",
                      "1,2,102,20,21,22,23,24,25", "1,1,103,30", "1,1,101,40,41,42,43,44,45"}));
  CConfigActorHeadRes heads(m_services);
  ASSERT_TRUE(heads.Load());
  // The first row for a head wins, hence 10 and not 40. The attribute index 0..5 picks column 3 +
  // index; outside that range, or for an unknown head, the answer is 0.
  EXPECT_EQ(heads.HeadResAttr(101, 0), 10);
  EXPECT_EQ(heads.HeadResAttr(101, 5), 15);
  EXPECT_EQ(heads.HeadResAttr(101, 6), 0);
  EXPECT_EQ(heads.HeadResAttr(101, -1), 0);
  EXPECT_EQ(heads.HeadResAttr(103, 1), 0);  // a short row reads zeros
  EXPECT_EQ(heads.HeadResAttr(999, 0), 0);
  // The list collects the heads of all rows whose first two columns match, in file order and with
  // repeats kept, so 101 comes back twice.
  EXPECT_EQ(heads.HeadResList(1, 1), (std::vector<int32_t>{101, 103, 101}));
  EXPECT_EQ(heads.HeadResList(1, 2), std::vector<int32_t>{102});
  EXPECT_TRUE(heads.HeadResList(2, 1).empty());

  WriteCse(path, Csv({"a,b,head", "desc", "3,3,301,5"}));
  EXPECT_TRUE(Update(path));
  EXPECT_TRUE(heads.HeadResList(1, 1).empty());
  EXPECT_EQ(heads.HeadResAttr(301, 0), 5);
}

TEST_F(CreatureTablesTest, AvatarTransferAlwaysWritesColumnEightForAKnownId) {
  WriteCse("Data\\Scp\\avatartransfer.cse",
           Csv({"n,id,v1,v2,v3,v4,v5,v6,v7", "a,601,11,12,13,14,15,16,17", "b,602,21"}));
  CConfigAvatarTransfer avatars(m_services);
  ASSERT_TRUE(avatars.Load());
  for (int index = 1; index <= 5; ++index) {
    int32_t value = -1;
    // Index 1..5 returns column index + 1, so index 1 gives 11 and index 5 gives 15. The out value
    // comes from column 8, which holds 17, whatever the index is.
    EXPECT_EQ(avatars.AvatarTransfer(601, index, &value), 10 + index);
    EXPECT_EQ(value, 17);
  }
  for (int index : {0, 6, -3}) {
    int32_t value = -1;
    // A bad index fails only the return value; the out value is still written. An unknown id,
    // tested below, leaves it alone, so a caller can tell the two apart by presetting it.
    EXPECT_EQ(avatars.AvatarTransfer(601, index, &value), 0);
    EXPECT_EQ(value, 17);
  }
  int32_t untouched = -1;
  EXPECT_EQ(avatars.AvatarTransfer(603, 1, &untouched), 0);
  EXPECT_EQ(untouched, -1);
  int32_t shortRow = -1;
  EXPECT_EQ(avatars.AvatarTransfer(602, 1, &shortRow), 21);
  EXPECT_EQ(avatars.AvatarTransfer(602, 2, &shortRow), 0);
  EXPECT_EQ(shortRow, 0);  // missing cells read as 0
}

TEST_F(CreatureTablesTest, CastellanGownSpreadsTwentyFiveColumnsOverTheGrid) {
  std::vector<std::string> lines{"row," + Cells(25, [](int i) { return "c" + std::to_string(i + 1); })};
  for (int k = 0; k < 16; ++k) {
    // File row k and column c hold 100 * k + c, so a value tells both where it was read from.
    lines.push_back(std::to_string(k) + "," +
                    Cells(25, [k](int i) { return std::to_string(100 * k + i + 1); }));
  }
  const char path[] = "Data\\Scp\\CastellanGown.cse";
  WriteCse(path, Csv(lines));
  CConfigCastellanGown gown(m_services);
  ASSERT_TRUE(gown.Load());
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) {
      const int32_t* cell = gown.CastellanGown(i, j);
      ASSERT_NE(cell, nullptr);
      // One grid cell gathers a single file column over 15 rows. Cell (2, 3) is column 5 * 1 + 3 =
      // 8, so its entries run 8, 108, 208 and on to 1408.
      for (int k = 0; k < 15; ++k) EXPECT_EQ(cell[k], 100 * k + 5 * (i - 1) + j);
    }
  }
  // Index 0 is inside the grid but no column fills it, so it gives a zeroed cell. Only indexes
  // below 0 or above 5 give null.
  const int32_t* edge = gown.CastellanGown(0, 3);
  ASSERT_NE(edge, nullptr);
  for (int k = 0; k < 15; ++k) EXPECT_EQ(edge[k], 0);
  EXPECT_EQ(gown.CastellanGown(6, 0), nullptr);
  EXPECT_EQ(gown.CastellanGown(-1, 2), nullptr);
  EXPECT_EQ(gown.CastellanGown(2, 6), nullptr);

  WriteCse(path, Csv({"row,c1", "0,7"}));
  EXPECT_TRUE(Update(path));
  EXPECT_EQ(gown.CastellanGown(1, 1)[0], 7);
  EXPECT_EQ(gown.CastellanGown(1, 1)[1], 0);  // the grid is zeroed before every read
  EXPECT_EQ(gown.CastellanGown(1, 2)[0], 0);
}

class CreatureNudeTest : public TableTest {
 protected:
  // The four resource ids are base + 1 to base + 4 in the order man, woman, man shown, woman
  // shown, so an expected number reveals which key was read.
  static std::string Part(int id, int base) {
    return "    part { partid = " + std::to_string(id) + "; manpartresid = " + std::to_string(base + 1) +
           "; womanpartresid = " + std::to_string(base + 2) + "; manpartresidshow = " +
           std::to_string(base + 3) + "; womanpartresidshow = " + std::to_string(base + 4) + " }\n";
  }
  static std::string Occupation(int occupation, const std::string& parts) {
    return "  occupation {\n    occupation = " + std::to_string(occupation) +
           "\n    freeweaponattacksoundid = " + std::to_string(400 + occupation) +
           "\n    freeweaponbehitsoundid = " + std::to_string(450 + occupation) + "\n" + parts + "  }\n";
  }
  bool LoadScript(const std::string& occupations) {
    WriteRes("Data\\Scp\\CreatureNude.res", "occupations {\n" + occupations + "}\n");
    return m_nude.Load();
  }

  // Base class members are built before this one, so m_services is ready for the initializer. It
  // is also destroyed first, while the fixture's services still exist.
  CConfigCreatureNude m_nude{m_services};
};

TEST_F(CreatureNudeTest, PartsAndSoundsPerOccupation) {
  ASSERT_TRUE(LoadScript(Occupation(0, Part(0, 100)) + Occupation(5, Part(3, 500) + Part(32, 900))));
  // The last argument selects 1 for the man's resource and 2 for the woman's; other values give 0.
  // Occupations run 0..5 and parts 0..32, and asking outside them also gives 0.
  EXPECT_EQ(m_nude.NudePartRes(0, 0, 1), 101);
  EXPECT_EQ(m_nude.NudePartRes(0, 0, 2), 102);
  EXPECT_EQ(m_nude.NudePartResShow(0, 0, 1), 103);
  EXPECT_EQ(m_nude.NudePartResShow(0, 0, 2), 104);
  EXPECT_EQ(m_nude.NudePartRes(5, 3, 1), 501);
  EXPECT_EQ(m_nude.NudePartRes(5, 32, 2), 902);  // part 32 has a place of its own
  EXPECT_EQ(m_nude.NudePartRes(5, 3, 0), 0);
  EXPECT_EQ(m_nude.NudePartRes(5, 3, 3), 0);
  EXPECT_EQ(m_nude.NudePartRes(6, 0, 1), 0);
  EXPECT_EQ(m_nude.NudePartRes(5, 33, 1), 0);
  EXPECT_EQ(m_nude.NudePartRes(-1, 0, 1), 0);
  int32_t attack = -1, hit = -1;
  m_nude.NudeWeaponSounds(5, &attack, &hit);
  EXPECT_EQ(attack, 405);
  EXPECT_EQ(hit, 455);
  // Both are reset to -1 so that the next call can show that an occupation out of range leaves its
  // outputs unwritten.
  attack = hit = -1;
  m_nude.NudeWeaponSounds(6, &attack, &hit);
  EXPECT_EQ(attack, -1);
  EXPECT_EQ(hit, -1);
}

TEST_F(CreatureNudeTest, UnreadableKeysAndOutOfRangeIdsFailTheLoad) {
  const std::string noSound =
      "  occupation {\n    occupation = 1\n    freeweaponattacksoundid = 4\n  }\n";
  // The part has all its keys except womanpartresidshow; one unreadable key inside a part is
  // enough to fail the whole load.
  const std::string partWithoutShow =
      "  occupation {\n    occupation = 1\n    freeweaponattacksoundid = 4\n"
      "    freeweaponbehitsoundid = 5\n    part { partid = 1; manpartresid = 1; "
      "womanpartresid = 2; manpartresidshow = 3 }\n  }\n";
  // The ids lie one step outside the accepted ranges: 6 and -1 for the occupation, 33 and -1 for
  // the part.
  const std::string texts[] = {noSound, partWithoutShow, Occupation(6, ""), Occupation(-1, ""),
                               Occupation(1, Part(33, 0)), Occupation(1, Part(-1, 0))};
  for (const std::string& text : texts) {
    // A new table for each text keeps anything read from the previous one out of the result.
    CConfigCreatureNude nude(m_services);
    WriteRes("Data\\Scp\\CreatureNude.res", "occupations {\n" + text + "}\n");
    EXPECT_FALSE(nude.Load()) << text;
  }
}

TEST_F(CreatureNudeTest, UpdatesAreRefused) {
  ASSERT_TRUE(LoadScript(Occupation(1, Part(1, 100))));
  WriteRes("Data\\Scp\\CreatureNude.res", "occupations {\n" + Occupation(1, Part(1, 700)) + "}\n");
  EXPECT_FALSE(Update("Data\\Scp\\CreatureNude.res"));
  // The refused update leaves the loaded data whole: 101 from base 100, not 701 from the new file.
  EXPECT_EQ(m_nude.NudePartRes(1, 1, 1), 101);
}

TEST_F(CreatureTablesTest, MonstersOverwriteRepeatedIdsAndMissesGetTheZeroRecord) {
  const char path[] = "Data\\Scp\\monster.cse";
  const std::string longName(40, 'w');
  // The last wolf2 cells start at column 3, so cell i holds i + 10 in column i + 3. The other rows
  // are short or hold text, to show what missing and non-numeric cells become.
  WriteCse(path, Csv({"name,id,level", "desc,1001,99", "wolf,1001,3,50", "bandit,1002,8",
                      "wolf2,1001,4," + Cells(47, [](int i) { return std::to_string(i + 10); }),
                      longName + ",1003,abc"}));
  CConfigMonster monsters(m_services);
  ASSERT_TRUE(monsters.Load());
  const MonsterRecord* wolf = monsters.FindMonster(1001);
  EXPECT_STREQ(wolf->name, "wolf2");
  EXPECT_EQ(wolf->values[0], 1001);
  EXPECT_EQ(wolf->values[1], 4);
  // The name takes column 0 and values[n] takes column n + 1. Column 48 is cell 45, which holds 45
  // + 10 = 55.
  EXPECT_EQ(wolf->values[47], 55);  // column 48
  EXPECT_EQ(monsters.FindMonster(1002)->values[2], 0);
  // A name is cut to its first 31 characters; the 40 given here do not fail the load.
  EXPECT_EQ(std::string(monsters.FindMonster(1003)->name), longName.substr(0, 31));
  EXPECT_EQ(monsters.FindMonster(1003)->values[1], 0);
  // A miss never gives null but one shared record of zeros, the same pointer for every unknown id.
  // Callers recognise a miss by the zero id in values[0].
  const MonsterRecord* zero = monsters.FindMonster(5);
  EXPECT_EQ(zero->values[0], 0);
  EXPECT_STREQ(zero->name, "");
  EXPECT_EQ(monsters.FindMonster(6), zero);

  WriteCse(path, Csv({"name,id", "desc", "rat,1009"}));
  // This table refuses updates, so 1009 stays unknown and the old bandit row remains.
  EXPECT_FALSE(Update(path));
  EXPECT_EQ(monsters.FindMonster(1009), zero);
  EXPECT_STREQ(monsters.FindMonster(1002)->name, "bandit");
}

TEST_F(CreatureTablesTest, CreaturePropertiesAnswerColumnFourAndTheirRecord) {
  WriteCse("Data\\Scp\\CreaturePropConfig.cse",
           Csv({"a,key,name,c3,c4", "desc", "x,10,slime,3,44,5,6,7,8,9"}));
  CConfigCreatureProp props(m_services);
  // The lookups go through the query interface, and they already answer before Load: null for the
  // record and 0 for the value.
  ICreaturePropQuery& query = props;
  EXPECT_EQ(query.FindCreatureProp(10), nullptr);
  EXPECT_EQ(query.CreaturePropValue(10), 0);
  ASSERT_TRUE(props.Load());
  EXPECT_EQ(query.CreaturePropValue(10), 44);
  const CreaturePropRecord* slime = query.FindCreatureProp(10);
  ASSERT_NE(slime, nullptr);
  EXPECT_STREQ(slime->name, "slime");
  // The record's name is column 2 and its values start at column 3, so values[6] is column 9. The
  // single value query answers column 4, here 44.
  EXPECT_EQ(slime->values[6], 9);
  EXPECT_EQ(query.CreaturePropValue(11), 0);
}

TEST_F(CreatureTablesTest, ARepeatedClanPositionFailsTheLoadWithItsLine) {
  const char path[] = "Data\\Scp\\ClanPosCfg.cse";
  WriteCse(path, Csv({"level,pos,a,b,c,d,e", "1,1,10,11,12,13,14", "1,2,20", "2,1,30",
                      "1,2,40", "3,3,50"}));
  CConfigClanPos clans(m_services);
  // The fourth row repeats level 1, position 2, and reading stops there. Rows already read are not
  // rolled back, so the lookups below still find them after the failed load.
  EXPECT_FALSE(clans.Load());
  // Two lines are expected in this order: the table's own message with the repeated pair, then the
  // general line for the failed load.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{Cp936("配置文件 ") + path + Cp936(" 等级 =1 职位= 2重复"),
                                      LoadFailedLine(path)}));
  // These values are indexed by file column with the two keys included, so values[2] is the first
  // column after them and values[6] the last.
  EXPECT_EQ(clans.FindClanPos(1, 1)->values[6], 14);
  EXPECT_EQ(clans.FindClanPos(1, 2)->values[2], 20);  // the first row of the pair stays
  EXPECT_EQ(clans.FindClanPos(3, 3), nullptr);         // rows after the repeat are not read
  EXPECT_EQ(clans.FindClanPos(9, 1), nullptr);

  // The lines of the failed load are dropped so that the final check sees only what the update
  // wrote.
  ClearLines();
  WriteCse(path, Csv({"level,pos", "4,4,1"}));
  // The failed load did not detach the table: an update still reaches it, and clears the old pairs
  // before reading the new ones.
  EXPECT_TRUE(Update(path));
  EXPECT_EQ(clans.FindClanPos(1, 1), nullptr);
  EXPECT_NE(clans.FindClanPos(4, 4), nullptr);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
