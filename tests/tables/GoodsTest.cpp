// The goods table over its five files, the goods sound table and the suit table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/CConfigGoods.h"
#include "tables/CConfigGoodsSound.h"
#include "tables/CConfigSuitEquip.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Checks the goods table, which is filled from five files, and then the goods sound and suit
// tables. Row builders put the column number into most cells, so an expected value tells which
// column a field was read from. A test writes its files, calls Load and then looks records up; the
// five goods files have to exist first, because Load takes them in turn and stops at the first one
// missing. Goods lookups answer a record with id 0 for a miss, while FindSuit answers null.
const char kEquipment[] = "Data\\Scp\\Equipment.cse";
const char kMedicament[] = "Data\\Scp\\Medicament.cse";
const char kWarrant[] = "Data\\Scp\\Warrant.cse";
const char kValuables[] = "Data\\Scp\\Valuables.cse";
const char kXiuyan[] = "Data\\Scp\\XiuyanDuties.cse";

std::string Header(int columns) {
  return Cells(columns, [](int i) { return "c" + std::to_string(i); });
}

// A goods row of the given width: column 0 the id, 1 a name, 2 the class, every other column
// its own index plus offset (so each field shows where it came from).
std::string GoodsRow(int id, int goodsClass, int columns, int offset = 1000) {
  return Cells(columns, [&](int i) {
    if (i == 0) return std::to_string(id);
    if (i == 1) return std::string("item") + std::to_string(id);
    if (i == 2) return std::to_string(goodsClass);
    // Column 17 is the description, so it gets a text of its own instead of its index.
    if (i == 17) return std::string("desc") + std::to_string(id);
    return std::to_string(offset + i);
  });
}

// An equipment row whose eight upgradable values (columns 34 to 41) are all value.
std::string EquipmentRow(int id, int value) {
  // Column 2 is the class, and 1 is the one FindEquipment accepts. Column 17 is not treated
  // specially here, so the description of these rows is the text "17".
  return Cells(91, [&](int i) {
    if (i == 0) return std::to_string(id);
    if (i == 1) return std::string("blade");
    if (i == 2) return std::string("1");
    if (i >= 34 && i <= 41) return std::to_string(value);
    return std::to_string(i);
  });
}

// WriteGoods writes a file even when it gets no rows for it, since a missing file would fail the
// load. The column counts shape only the header line; rows may be shorter or longer than it.
class GoodsTest : public TableTest {
 protected:
  // Writes all five files: the given rows after the header and the description row.
  void WriteGoods(const std::vector<std::string>& equipment,
                  const std::vector<std::string>& medicament = {},
                  const std::vector<std::string>& warrant = {},
                  const std::vector<std::string>& valuables = {},
                  const std::vector<std::string>& xiuyan = {}) {
    Write(kEquipment, 91, equipment);
    Write(kMedicament, 33, medicament);
    Write(kWarrant, 27, warrant);
    Write(kValuables, 27, valuables);
    Write(kXiuyan, 30, xiuyan);
  }
  void Write(const char* path, int columns, const std::vector<std::string>& rows) {
    // Two lines stand before the data, so the first given row is the third line of the file.
    std::vector<std::string> lines{Header(columns), "description row, never read"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    WriteCse(path, Csv(lines));
  }

  // The base class is constructed before this member, so m_services is ready here. Nothing is read
  // until a test calls Load, which leaves it time to write the files.
  CConfigGoods m_goods{m_services};
};

TEST_F(GoodsTest, EquipmentValuesGrowOverTheTenLevels) {
  WriteGoods({EquipmentRow(1, 100), EquipmentRow(2, 1), EquipmentRow(3, 0), EquipmentRow(4, -5)});
  ASSERT_TRUE(m_goods.Load());
  // One row per id, one column per level. Growth is not a plain factor: by level 9 a base of 100
  // reaches 213, while a base of 1 reaches 26. Zero stays zero, and a negative value is kept at
  // level 0 but becomes 0 from level 1 on.
  const int32_t expected[][10] = {{100, 106, 113, 122, 132, 144, 157, 173, 191, 213},
                                  {1, 2, 3, 5, 7, 10, 13, 17, 21, 26},
                                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                  {-5, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  for (int id = 1; id <= 4; ++id) {
    for (int level = 0; level < 10; ++level) {
      const EquipmentLevelRecord* record = m_goods.FindEquipment(id, level);
      // upgradeValues starts at column 29, so indexes 5 to 12 are columns 34 to 41, the ones
      // EquipmentRow fills with value. The neighbours 4 and 13 are columns 33 and 42 and must not
      // grow.
      for (int v = 5; v <= 12; ++v) {
        EXPECT_EQ(record->upgradeValues[v], expected[id - 1][level])
            << "id " << id << " level " << level << " value " << v;
      }
      // Everything else is copied unchanged from level 0.
      EXPECT_EQ(record->upgradeValues[4], 33);
      EXPECT_EQ(record->upgradeValues[13], 42);
      EXPECT_EQ(record->base.goodsId, id);
    }
  }
}

TEST_F(GoodsTest, EquipmentColumnsLandInTheirFields) {
  // The value 7 fills only columns 34 to 41; the numeric fields checked below lie outside them and
  // show their own column number.
  WriteGoods({EquipmentRow(5, 7)});
  ASSERT_TRUE(m_goods.Load());
  const EquipmentLevelRecord* e = m_goods.FindEquipment(5, 0);
  EXPECT_STREQ(e->base.name, "blade");
  EXPECT_EQ(e->base.values[0], 1);
  EXPECT_EQ(e->base.values[14], 16);
  EXPECT_EQ(e->base.moreValues[0], 18);
  EXPECT_EQ(e->base.moreValues[8], 26);
  // No equipment column feeds this field, so it stays 0; in a medicament row column 32 fills it.
  EXPECT_EQ(e->base.extraValue, 0);
  EXPECT_EQ(e->pairValues[0], 27);
  EXPECT_EQ(e->pairValues[1], 28);
  EXPECT_EQ(e->upgradeValues[0], 29);
  EXPECT_EQ(e->upgradeValues[14], 43);
  EXPECT_EQ(e->moreValues[0], 46);
  EXPECT_EQ(e->moreValues[23], 69);
  // The first pair is in columns 44 and 45. The other nine start at column 70, because moreValues
  // takes up columns 46 to 69 in between.
  const int32_t firsts[10] = {44, 70, 72, 74, 76, 78, 80, 82, 84, 86};
  for (int p = 0; p < 10; ++p) {
    EXPECT_EQ(e->pairFirst[p], firsts[p]);
    EXPECT_EQ(e->pairSecond[p], firsts[p] + 1);
  }
  EXPECT_EQ(e->lastValues[0], 88);
  EXPECT_EQ(e->lastValues[2], 90);
}

TEST_F(GoodsTest, EachFileFillsItsOwnRecordShape) {
  // The XiuyanDuties row is written 33 columns wide on purpose: its columns 30 to 32 hold 1030 to
  // 1032, so the zeros expected below prove that they are not read.
  WriteGoods({}, {GoodsRow(20, 2, 33)}, {GoodsRow(30, 3, 27)}, {GoodsRow(40, 4, 27)},
             {GoodsRow(50, 4, 33)});
  ASSERT_TRUE(m_goods.Load());
  const MedicamentRecord* medicament = m_goods.FindMedicament(20);
  EXPECT_EQ(medicament->base.goodsId, 20);
  EXPECT_STREQ(medicament->base.description, "desc20");
  EXPECT_EQ(medicament->values[0], 1027);
  EXPECT_EQ(medicament->values[4], 1031);
  EXPECT_EQ(medicament->base.extraValue, 1032);
  // The values array begins at column 2, so index 6 is column 8 and holds 1008.
  EXPECT_EQ(m_goods.FindWarrant(30)->values[6], 1008);
  EXPECT_EQ(m_goods.FindValuables(40)->moreValues[8], 1026);

  // XiuyanDuties rows keep columns 27 to 29 and nothing after them.
  const GoodsBaseRecord* duty = m_goods.FindGoods(50);
  // FindMedicament does not hand out XiuyanDuties rows, so the record is reached through FindGoods
  // and cast. This relies on the base being the first part of MedicamentRecord and on these
  // records having its full size.
  const MedicamentRecord* dutyRecord = reinterpret_cast<const MedicamentRecord*>(duty);
  EXPECT_EQ(dutyRecord->values[0], 1027);
  EXPECT_EQ(dutyRecord->values[2], 1029);
  EXPECT_EQ(dutyRecord->values[3], 0);
  EXPECT_EQ(dutyRecord->values[4], 0);
  EXPECT_EQ(duty->extraValue, 0);
  EXPECT_EQ(m_goods.GoodsCount(), 4);
}

TEST_F(GoodsTest, AnIdSeenInAnEarlierFileIsReportedAndTheFirstRecordStays) {
  // Id 7 repeats across two files and id 8 within one. The second row of 8 has offset 5000, so its
  // column 27 would read 5027 instead of 1027 if it had replaced the first. Repeats are reported
  // but do not fail the load.
  WriteGoods({EquipmentRow(7, 10)}, {GoodsRow(7, 2, 33), GoodsRow(8, 2, 33), GoodsRow(8, 2, 33, 5000)});
  ASSERT_TRUE(m_goods.Load());
  const std::string line7 = Cp936("警告：物品ID出现重复！[7]");
  const std::string line8 = Cp936("警告：物品ID出现重复！[8]");
  EXPECT_EQ(Lines(), (std::vector<std::string>{line7, line8}));
  EXPECT_EQ(m_goods.FindEquipment(7, 0)->upgradeValues[5], 10);
  EXPECT_EQ(m_goods.FindMedicament(7)->base.goodsId, 0);  // the medicament row was dropped
  EXPECT_EQ(m_goods.FindMedicament(8)->values[0], 1027);  // the first row of id 8 stays
}

// A typed lookup needs both the right file and the right class. Id 3 has the equipment class but
// comes from the medicament file, so neither lookup returns it. Handing it out as equipment would
// let callers read fields and levels that its record does not have.
TEST_F(GoodsTest, TypedLookupsNeverHandOutAnotherKind) {
  // Class columns that do not match their file: equipment class in the medicament file,
  // medicament class in XiuyanDuties (same record size), valuables class in the warrant file.
  WriteGoods({EquipmentRow(1, 5)}, {GoodsRow(2, 2, 33), GoodsRow(3, 1, 33)},
             {GoodsRow(4, 3, 27), GoodsRow(5, 4, 27)}, {GoodsRow(6, 4, 27), GoodsRow(7, 3, 27)},
             {GoodsRow(8, 2, 30)});
  ASSERT_TRUE(m_goods.Load());
  struct Case {
    int id;
    bool equipment, medicament, warrant, valuables;
  };
  const Case cases[] = {{1, true, false, false, false}, {2, false, true, false, false},
                        {3, false, false, false, false}, {4, false, false, true, false},
                        {5, false, false, false, false}, {6, false, false, false, true},
                        {7, false, false, false, false}, {8, false, false, false, false},
                        {99, false, false, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(m_goods.FindEquipment(c.id, 0)->base.goodsId, c.equipment ? c.id : 0) << c.id;
    EXPECT_EQ(m_goods.FindMedicament(c.id)->base.goodsId, c.medicament ? c.id : 0) << c.id;
    EXPECT_EQ(m_goods.FindWarrant(c.id)->goodsId, c.warrant ? c.id : 0) << c.id;
    EXPECT_EQ(m_goods.FindValuables(c.id)->goodsId, c.valuables ? c.id : 0) << c.id;
    // FindGoods does not look at the kind: ids 3, 5, 7 and 8, which no typed lookup returns, are
    // still found here.
    EXPECT_EQ(m_goods.FindGoods(c.id)->goodsId, c.id == 99 ? 0 : c.id) << c.id;
  }
}

TEST_F(GoodsTest, EquipmentLevelOutsideZeroToNineGetsTheZeroRecord) {
  WriteGoods({EquipmentRow(1, 5)});
  ASSERT_TRUE(m_goods.Load());
  const EquipmentLevelRecord* zero = m_goods.FindEquipment(1, 10);
  EXPECT_EQ(zero->base.goodsId, 0);
  // Comparing pointers shows that both bad levels get the same shared record, not one made for
  // each call.
  EXPECT_EQ(m_goods.FindEquipment(1, -1), zero);
  EXPECT_EQ(m_goods.FindEquipment(1, 9)->base.goodsId, 1);
}

TEST_F(GoodsTest, TextsAreCutAndShortRowsReadZeros) {
  const std::string longName(40, 'n');
  const std::string longDescription(300, 'd');
  // Row 21 ends after column 3, so its later fields read as zero or empty. In row 22 the numbers 2
  // to 16 sit in the columns of the same number, which puts the long text in column 17, "abc" in
  // 18 and "12x" in 19. Names are cut to 31 characters and descriptions to 255; a number is read
  // from its leading digits.
  WriteGoods({}, {"21," + longName + ",2,5", "22,x,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16," +
                                              longDescription + ",abc,12x"});
  ASSERT_TRUE(m_goods.Load());
  const MedicamentRecord* cut = m_goods.FindMedicament(21);
  EXPECT_EQ(std::string(cut->base.name), longName.substr(0, 31));
  EXPECT_EQ(cut->base.values[1], 5);
  EXPECT_EQ(cut->base.values[2], 0);  // beyond the row's last cell
  EXPECT_STREQ(cut->base.description, "");
  const MedicamentRecord* full = m_goods.FindMedicament(22);
  EXPECT_EQ(std::string(full->base.description), longDescription.substr(0, 255));
  EXPECT_EQ(full->base.moreValues[0], 0);   // "abc"
  EXPECT_EQ(full->base.moreValues[1], 12);  // "12x"
}

TEST_F(GoodsTest, LoadStopsAtTheFirstMissingFile) {
  WriteGoods({EquipmentRow(1, 5)}, {GoodsRow(2, 2, 33)}, {GoodsRow(3, 3, 27)}, {},
             {GoodsRow(5, 4, 30)});
  // Valuables.cse is fourth in the loading order. The three files before it stay loaded although
  // Load returns false, so a failed load does not leave the table empty.
  Remove(kValuables);
  EXPECT_FALSE(m_goods.Load());
  EXPECT_EQ(Lines(), std::vector<std::string>{LoadFailedLine(kValuables)});
  EXPECT_EQ(m_goods.FindWarrant(3)->goodsId, 3);
  EXPECT_EQ(m_goods.FindGoods(5)->goodsId, 0);  // XiuyanDuties.cse was never asked for
}

TEST_F(GoodsTest, UpdatesAreRefusedAndUnknownPathsFail) {
  WriteGoods({EquipmentRow(1, 5)});
  ASSERT_TRUE(m_goods.Load());
  // The files now hold id 9 in place of id 1, so the lookups below would show a reload that was
  // let through. The refusal reports no line.
  WriteGoods({EquipmentRow(9, 5)});
  EXPECT_FALSE(Update(kEquipment));
  EXPECT_EQ(m_goods.FindGoods(1)->goodsId, 1);
  EXPECT_EQ(m_goods.FindGoods(9)->goodsId, 0);
  EXPECT_TRUE(Lines().empty());

  WriteCse("Data\\Scp\\Other.cse", Csv({Header(3), "x", GoodsRow(3, 3, 27)}));
  // The manager can hand the table a single file directly. A path that is not one of the five is
  // refused, and nothing from it is stored.
  EXPECT_EQ(m_manager->Load("Data\\Scp\\Other.cse", &m_goods), 0);
  EXPECT_EQ(m_goods.FindGoods(3)->goodsId, 0);
  // The file name is matched without regard to case.
  WriteCse("data\\scp\\warrant.CSE", Csv({Header(3), "x", GoodsRow(3, 3, 27)}));
  EXPECT_NE(m_manager->Load("data\\scp\\warrant.CSE", &m_goods), 0);
  EXPECT_EQ(m_goods.FindWarrant(3)->goodsId, 3);
}

class GoodsSoundTest : public TableTest {
 protected:
  CConfigGoodsSound m_sounds{m_services};
};

// Column 1 is the id and kinds 0 to 6 are columns 3 to 9. The 99 in column 2 would show up if the
// kinds were read one column too early. A kind outside the range, an unknown id and a missing cell
// all give 0.
TEST_F(GoodsSoundTest, KindSelectsColumnThreeOnAndRepeatsOverwrite) {
  WriteCse("Data\\Scp\\GoodsSound.cse",
           Csv({"name,id,unused,k0,k1,k2,k3,k4,k5,k6", "desc", "a,100,99,1,2,3,4,5,6,7",
                "b,100,99,11,12,13,14,15,16,17", "c,101,99,21"}));
  ASSERT_TRUE(m_sounds.Load());
  for (int kind = 0; kind <= 6; ++kind) EXPECT_EQ(m_sounds.GoodsSound(100, kind), 11 + kind);
  EXPECT_EQ(m_sounds.GoodsSound(100, 7), 0);
  EXPECT_EQ(m_sounds.GoodsSound(100, -1), 0);
  EXPECT_EQ(m_sounds.GoodsSound(101, 0), 21);
  EXPECT_EQ(m_sounds.GoodsSound(101, 1), 0);
  EXPECT_EQ(m_sounds.GoodsSound(102, 0), 0);

  WriteCse("Data\\Scp\\GoodsSound.cse", Csv({"name,id", "desc", "c,101,99,31"}));
  EXPECT_TRUE(Update("Data\\Scp\\GoodsSound.cse"));
  // Sound 100 is missing from the new file and is gone after the update, so a reload replaces the
  // table and does not merge into it.
  EXPECT_EQ(m_sounds.GoodsSound(100, 0), 0);
  EXPECT_EQ(m_sounds.GoodsSound(101, 0), 31);
}

class SuitTest : public TableTest {
 protected:
  static std::string Suit(int id, const std::string& keys) {
    return "  suit {\n    suitequipid = " + std::to_string(id) + "\n" + keys + "  }\n";
  }
  // The suits have to be the second block of the script, which is why a header block is always put
  // in front of them.
  static std::string Script(const std::string& suits) {
    return "header { version = 1 }\nsuits {\n" + suits + "}\n";
  }
  // Writes one list of twelve numbers for each piece count, starting at 100 * n: for 2 pieces 200
  // to 211, for 15 pieces 1500 to 1511.
  static std::string Effects(int from, int to) {
    std::string keys;
    for (int n = from; n <= to; ++n) {
      keys += "    suiteeffectpiece" + std::to_string(n) + " = " +
              Cells(12, [n](int i) { return std::to_string(100 * n + i); }) + "\n";
    }
    return keys;
  }

  CConfigSuitEquip m_suits{m_services};
};

TEST_F(SuitTest, EffectsAreReadForTwoUpToTheCappedMaximum) {
  // Suit 1 asks for 20 pieces and is capped at 15. Suit 2 has lists for 2 and 3 pieces but a
  // maximum of 1, so neither is read. Suit 3 allows 3 pieces but gives only the list for 2.
  WriteRes("Data\\Scp\\SuitEquip.res",
           Script(Suit(1, "    suitequipname = \"iron\"\n    suitemaxpiece = 20\n" + Effects(1, 20)) +
                  Suit(2, "    suitemaxpiece = 1\n" + Effects(2, 3)) +
                  Suit(3, "    suitemaxpiece = 3\n" + Effects(2, 2))));
  ASSERT_TRUE(m_suits.Load());
  const SuitRecord* big = m_suits.FindSuit(1);
  ASSERT_NE(big, nullptr);
  EXPECT_STREQ(big->suitName, "iron");
  EXPECT_EQ(big->maxPieces, 15);
  for (int i = 0; i < 12; ++i) {
    // effects is indexed by the piece count itself, so entries 0 and 1 stay unused, even though
    // the script does contain a list for 1 piece.
    EXPECT_EQ(big->effects[0][i], 0);
    EXPECT_EQ(big->effects[1][i], 0);
    EXPECT_EQ(big->effects[15][i], 1500 + i);
  }
  EXPECT_EQ(big->effects[2][0], 200);
  EXPECT_EQ(m_suits.FindSuit(2)->effects[2][0], 0);  // below 2 pieces nothing is read
  EXPECT_EQ(m_suits.FindSuit(3)->effects[2][11], 211);
  EXPECT_EQ(m_suits.FindSuit(3)->effects[3][0], 0);  // a missing list stays zero
  EXPECT_EQ(m_suits.FindSuit(4), nullptr);
}

TEST_F(SuitTest, RepeatedIdsOverwriteAndReloadReplaces) {
  // Both suits with id 1 are accepted, and the later name wins without failing the load.
  WriteRes("Data\\Scp\\SuitEquip.res",
           Script(Suit(1, "    suitequipname = \"first\"\n") + Suit(1, "    suitequipname = \"second\"\n") +
                  Suit(2, "")));
  ASSERT_TRUE(m_suits.Load());
  EXPECT_STREQ(m_suits.FindSuit(1)->suitName, "second");
  WriteRes("Data\\Scp\\SuitEquip.res", Script(Suit(3, "")));
  EXPECT_TRUE(Update("Data\\Scp\\SuitEquip.res"));
  EXPECT_EQ(m_suits.FindSuit(1), nullptr);
  EXPECT_NE(m_suits.FindSuit(3), nullptr);
}

TEST_F(SuitTest, AScriptWithoutItsSecondListFails) {
  // Here the suits block is the first and only one. Its name does not help: the load goes by
  // position, finds no second list and fails with the file's line.
  WriteRes("Data\\Scp\\SuitEquip.res", "suits {\n" + Suit(1, "") + "}\n");
  EXPECT_FALSE(m_suits.Load());
  EXPECT_EQ(Lines(), std::vector<std::string>{LoadFailedLine("Data\\Scp\\SuitEquip.res")});
}

}  // namespace
