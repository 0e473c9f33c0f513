// The configuration collection: LoadAll over the sample data, its stops, the query interface's
// binding slot order and the operation it serves itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/IThing.h"
#include "tables/CConfigCollection.h"
#include "tables/PetAttributes.h"
#include "sdk/records/CreatureRecords.h"
#include "sdk/records/GemRecords.h"
#include "sdk/records/GoodsRecords.h"
#include "sdk/records/MallRecords.h"
#include "sdk/records/MapInfoRecord.h"
#include "sdk/records/NewDemonRecords.h"
#include "sdk/records/PetRecords.h"
#include "sdk/records/WeaponSoulRecords.h"
#include "tests/support/VtableSlot.h"
#include "tests/tables/TableDoubles.h"
#include "tests/tables/TableTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Fixture with one collection and a private copy of the sample data. A test copies the data,
// damages it where needed, attaches the collection to a manager and calls LoadAll, then checks the
// answers, the member where loading stopped and the lines written to the trace.
class CollectionTest : public TableTest {
 protected:
  // Copies the sample game's Data folder into the test's working directory.
  void CopySampleData() {
    // Tests rename, delete and add files under Data, so they work on a copy and leave the sample
    // itself unchanged.
    fs::copy(fs::path(ZO_SAMPLE_GAME) / "Data", "Data", fs::copy_options::recursive);
  }

  // Starts without manager and trace. Each test first puts its files in place and then attaches
  // either the real manager or a recording one.
  CConfigCollection m_collection{nullptr, nullptr};
};

// A full load is silent: any line in the trace would mean that a table complained about sound
// data.
TEST_F(CollectionTest, SampleDataLoadsWithoutAnyLine) {
  CopySampleData();
  m_collection.Attach(m_manager, &m_trace);
  ASSERT_TRUE(m_collection.LoadAll());
  EXPECT_EQ(m_collection.StoppedAt(), nullptr);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Lines().empty()) << Lines().front();

  // The answers are read through the interface, which is how feature modules see the collection.
  IConfigQuery& query = m_collection;
  EXPECT_EQ(query.MapInfoCount(), 5);
  ASSERT_NE(query.FindMapInfo(1), nullptr);
  // Names in the tables are in code page 936, so the literals are converted by Cp936 before
  // comparing. The std::string makes this a comparison of contents and not of pointers.
  EXPECT_EQ(std::string(query.FindMapInfo(1)->mapName), Cp936("青龙城"));
  EXPECT_STREQ(query.FindMapInfo(1)->mapFile, "qinglong.map");
  EXPECT_EQ(query.FindEquipment(10002, 9)->base.goodsId, 10002);
  // The second argument is the upgrade level, so level 9 must give more than level 0 for the same
  // goods.
  EXPECT_GT(query.FindEquipment(10002, 9)->upgradeValues[5], query.FindEquipment(10002, 0)->upgradeValues[5]);
  EXPECT_EQ(query.FindMedicament(20001)->base.values[kGoodsValueMaxStack], 99);
  EXPECT_EQ(query.FindMonster(1008)->values[1], 60);
  EXPECT_EQ(query.NudePartRes(2, 3, 1), 30301);
  EXPECT_NE(query.FindSecret(3), nullptr);
  EXPECT_NE(query.FindSuit(702), nullptr);
  EXPECT_GT(query.ActorExp(100), query.ActorExp(99));
  EXPECT_EQ(query.HeadResList(1, 2).size(), 2u);
  EXPECT_NE(query.FindClanPos(5, 4), nullptr);
  EXPECT_EQ(std::string(query.ServerRegionName(Cp936("青龙").c_str())), Cp936("华东一区"));
}

// Takes one file away at a time, loads everything with a new collection and puts the file back.
// LoadAll must return false, name the member that owns the file and leave that table's failure as
// the last line.
TEST_F(CollectionTest, EachMissingFileStopsLoadAllAtItsMember) {
  struct Case {
    const char* path;
    const char* member;
  };
  // Five of the files belong to CConfigGoods, so the loss of any of them stops at the same member.
  // The paths keep the spelling that the failure line repeats.
  const Case cases[] = {
      {"Data\\Scp\\mapinfor.res", "CConfigMapInfo"},
      {"Data\\Scp\\CreatureNude.res", "CConfigCreatureNude"},
      {"Data\\Scp\\monster.cse", "CConfigMonster"},
      {"Data\\Scp\\Equipment.cse", "CConfigGoods"},
      {"Data\\Scp\\Medicament.cse", "CConfigGoods"},
      {"Data\\Scp\\Warrant.cse", "CConfigGoods"},
      {"Data\\Scp\\Valuables.cse", "CConfigGoods"},
      {"Data\\Scp\\XiuyanDuties.cse", "CConfigGoods"},
      {"Data\\Scp\\actorexp.cse", "CConfigActorExp"},
      {"Data\\Scp\\actorheadres.cse", "CConfigActorHeadRes"},
      {"Data\\Scp\\GoodsSound.cse", "CConfigGoodsSound"},
      {"Data\\Scp\\secret.res", "CConfigSecret"},
      {"Data\\Scp\\ExpDegression.cse", "CConfigExpDegression"},
      {"Data\\Scp\\SuitEquip.res", "CConfigSuitEquip"},
      {"Data\\Scp\\CastellanGown.cse", "CConfigCastellanGown"},
      {"Data\\Scp\\avatartransfer.cse", "CConfigAvatarTransfer"},
      {"data\\scp\\update_actorexp.cse", "CConfigUpdateActorExp"},
      {"Data\\Scp\\ClanPosCfg.cse", "CConfigClanPos"},
  };
  CopySampleData();
  for (const Case& c : cases) {
    const std::string saved = std::string(c.path) + ".saved";
    std::string native = c.path, nativeSaved = saved;
    // Outside Windows a backslash is an ordinary character in a path, so without this filename()
    // would return the whole string. The test for "Update" below is case-sensitive, so
    // "update_actorexp.cse" is still looked for under Scp.
    for (char& ch : native) ch = ch == '\\' ? '/' : ch;
    for (char& ch : nativeSaved) ch = ch == '\\' ? '/' : ch;
    // Sources are laid out under Data/Scp whatever case the game writes the path in.
    fs::path file = fs::path("Data") / (native.find("Update") != std::string::npos ? "Update" : "Scp") /
                    fs::path(native).filename();
    fs::rename(file, fs::path(file.string() + ".saved"));
    // The line count checked below must cover this case alone.
    ClearLines();
    // A new collection for each case, so no records or stop from the previous case can hide a
    // failure.
    CConfigCollection collection(m_manager, &m_trace);
    EXPECT_FALSE(collection.LoadAll()) << c.path;
    // The collection is destroyed at the end of this pass while the manager lives on, so its
    // tables must be unregistered first. What LoadAll left behind, such as StoppedAt, can still be
    // read.
    collection.Detach();
    ASSERT_NE(collection.StoppedAt(), nullptr) << c.path;
    EXPECT_STREQ(collection.StoppedAt(), c.member) << c.path;
    ASSERT_FALSE(Lines().empty()) << c.path;
    EXPECT_EQ(Lines().back(), LoadFailedLine(c.path)) << c.path;
    // A missing flat table is reported by the table alone; a script also by its reader.
    EXPECT_EQ(Lines().size(), native.substr(native.size() - 3) == "res" ? 2u : 1u) << c.path;
    // The next case needs a complete data set again, or it would stop at this file instead of its
    // own.
    fs::rename(fs::path(file.string() + ".saved"), file);
  }
}

using tabledoubles::PathRecorder;

// The recorder stands in front of the real manager, so the load works as usual while the requested
// paths are collected. The comparison fixes the order, the count and the exact spelling, mixed
// case included.
TEST_F(CollectionTest, LoadAllReadsEveryFileOfItsThirtyFiveMembersInOrder) {
  CopySampleData();
  PathRecorder recorder(m_manager);
  m_collection.Attach(&recorder, &m_trace);
  ASSERT_TRUE(m_collection.LoadAll());
  // The recorder is a local of this test and the collection belongs to the fixture, so they are
  // separated before the recorder goes out of scope.
  m_collection.Detach();
  // Several members read more than one file: the goods five, the weapon souls three, the mall four
  // and the guardian set seven. Adding or moving a member in LoadAll means changing this list at
  // the same place.
  const std::vector<std::string> expected = {
      "Data\\Scp\\mapinfor.res", "Data\\Scp\\CreatureNude.res", "Data\\Scp\\monster.cse",
      "Data\\Scp\\Equipment.cse", "Data\\Scp\\Medicament.cse", "Data\\Scp\\Warrant.cse",
      "Data\\Scp\\Valuables.cse", "Data\\Scp\\XiuyanDuties.cse", "Data\\Scp\\actorexp.cse",
      "Data\\Scp\\actorheadres.cse", "Data\\Scp\\GoodsSound.cse", "Data\\Scp\\secret.res",
      "Data\\Scp\\ExpDegression.cse", "data\\scp\\horse.cse", "Data\\Scp\\SuitEquip.res",
      "Data\\Scp\\CastellanGown.cse", "Data\\Scp\\WeaponSoulDev.cse",
      "Data\\Scp\\WeaponSoulExp.cse", "Data\\Scp\\SaintWeaponSoulETable.cse",
      "data\\scp\\TrainAddProp.cse", "data\\scp\\PetBaseProp.cse", "data\\scp\\PetAddProp.cse",
      "data\\scp\\PetBasePropEx.res", "data\\scp\\PetTitle.cse", "Data\\scp\\AIPetSkill.res",
      "Data\\Scp\\avatartransfer.cse", "data\\scp\\horseavatar.cse",
      "Data\\scp\\MSEffectLevel.cse", "Data\\scp\\MSUpgrade.cse", "Data\\Scp\\WQTrade.cse",
      "Data\\Scp\\QichengTable.cse", "data\\scp\\update_actorexp.cse",
      "Data\\Scp\\SamsaraLightEffect.cse", "Data\\Scp\\AnnualMall.cse",
      "Data\\Scp\\CrossSvrMall.cse", "Data\\Scp\\DuihuanMall.cse", "Data\\Scp\\XmasMall.cse",
      "Data\\scp\\SkillAreaManage.res", "Data\\Scp\\FragmentExchange.cse",
      "Data\\Scp\\ClanPosCfg.cse", "Data\\scp\\WorkSkillScp\\EquipDiamond.cse",
      "data\\scp\\NewDemonInfo.cse", "data\\scp\\NewDemonLetter.cse",
      "data\\scp\\NewDemonPropertys.cse", "data\\scp\\NewDemonSkills.cse",
      "data\\scp\\NewDemonStartEquipment.cse", "data\\scp\\NewDemonQuanlityInterval.cse",
      "data\\scp\\NewDemonQuanlitySkill.cse", "Data\\scp\\MSQuadrant.cse",
      "Data\\Update\\Servers.scp"};
  EXPECT_EQ(recorder.paths, expected);
  EXPECT_TRUE(Lines().empty());
}

// The guardian set, the member loaded just before the quadrants, answers from the sample data.
void ExpectGuardianSetLoaded(CConfigCollection& collection) {
  INewDemonConfig* guardians = collection.NewDemonConfig();
  // A fatal assertion here leaves this helper only. The calling loop goes on and still restores
  // the file it moved away.
  ASSERT_NE(guardians, nullptr);
  ASSERT_NE(guardians->FindLevel(2), nullptr);
  EXPECT_EQ(guardians->FindLevel(2)->column2, 400);
  ASSERT_NE(guardians->FindProperty(3), nullptr);
  EXPECT_EQ(std::string(guardians->FindProperty(3)->name), Cp936("智力"));
  ASSERT_NE(guardians->FindSkill(2), nullptr);
  EXPECT_EQ(std::string(guardians->FindSkill(2)->name), Cp936("烈火1式"));
  ASSERT_NE(guardians->FindStarRingItem(70002), nullptr);
  EXPECT_EQ(guardians->FindStarRingItem(70002)->column3, 20);
  EXPECT_EQ(guardians->LetterColumn2(3), 30);
  EXPECT_EQ(guardians->QualityIntervalValue(2, 2), 50);
}

// Same procedure as for the first half, but these members differ in what they write on failure, so
// the complete list of lines is compared and not just the last one.
TEST_F(CollectionTest, EachMissingFileOfTheSecondHalfStopsLoadAllWithItsLines) {
  struct Case {
    const char* file;  // under Data/
    const char* member;
    std::vector<std::string> lines;  // the table's and the collection's lines, in order
  };
  // The usual report: the table's single load failure line.
  auto failed = [](const char* path) { return std::vector<std::string>{LoadFailedLine(path)}; };
  // The files of the guardian set report in another form, "ConfigureBase::Create(" followed by the
  // path and a closing bracket.
  auto created = [](const char* path) {
    return std::vector<std::string>{std::string("ConfigureBase::Create(") + path + ")"};
  };
  // For tables that fail without a line of their own. Loading still stops and StoppedAt still
  // names them.
  const std::vector<std::string> none;
  // The paths in the expected lines are the game's spelling, while the first column is the name on
  // disk. The quadrants are the one case with two lines, the table's and then a second one with
  // the member's name.
  const Case cases[] = {
      {"Scp/horse.cse", "CConfigHorse", failed("data\\scp\\horse.cse")},
      {"Scp/WeaponSoulDev.cse", "CConfigWeaponSoul", none},
      {"Scp/WeaponSoulExp.cse", "CConfigWeaponSoul", none},
      {"Scp/SaintWeaponSoulETable.cse", "CConfigWeaponSoul", none},
      {"Scp/TrainAddProp.cse", "CConfigTrainAddProp", failed("data\\scp\\TrainAddProp.cse")},
      {"Scp/PetBaseProp.cse", "CConfigPetBaseProp", failed("data\\scp\\PetBaseProp.cse")},
      {"Scp/PetAddProp.cse", "CConfigPetAddProp", failed("data\\scp\\PetAddProp.cse")},
      {"Scp/PetBasePropEx.res", "CConfigPetBasePropEx",
       failed("data\\scp\\PetBasePropEx.res")},
      {"Scp/PetTitle.cse", "CConfigPetTitle", failed("data\\scp\\PetTitle.cse")},
      {"Scp/AIPetSkill.res", "CConfigAIPetSkill", none},
      {"Scp/horseavatar.cse", "CConfigHorseAvatar", failed("data\\scp\\horseavatar.cse")},
      {"Scp/MSEffectLevel.cse", "CConfigMSEffectLevel",
       failed("Data\\scp\\MSEffectLevel.cse")},
      {"Scp/MSUpgrade.cse", "CConfigMSUpgradeProp", failed("Data\\scp\\MSUpgrade.cse")},
      {"Scp/WQTrade.cse", "CConfigTradeMall", none},
      {"Scp/QichengTable.cse", "CConfigQicheng", failed("Data\\Scp\\QichengTable.cse")},
      {"Scp/SamsaraLightEffect.cse", "CConfigSamsaraLight",
       failed("Data\\Scp\\SamsaraLightEffect.cse")},
      {"Scp/AnnualMall.cse", "CConfigMall", none},
      {"Scp/CrossSvrMall.cse", "CConfigMall", none},
      {"Scp/DuihuanMall.cse", "CConfigMall", none},
      {"Scp/XmasMall.cse", "CConfigMall", none},
      {"Scp/SkillAreaManage.res", "CConfigSkillArea", none},
      {"Scp/FragmentExchange.cse", "CConfigFragmentExchange", none},
      {"Scp/WorkSkillScp/EquipDiamond.cse", "CConfigEquipDiamond",
       {Cp936("新宝石系统 创建配置失败")}},
      {"Scp/NewDemonInfo.cse", "CNewDemonConfig", created("data\\scp\\NewDemonInfo.cse")},
      {"Scp/NewDemonLetter.cse", "CNewDemonConfig", created("data\\scp\\NewDemonLetter.cse")},
      {"Scp/NewDemonPropertys.cse", "CNewDemonConfig",
       created("data\\scp\\NewDemonPropertys.cse")},
      {"Scp/NewDemonSkills.cse", "CNewDemonConfig", created("data\\scp\\NewDemonSkills.cse")},
      {"Scp/NewDemonStartEquipment.cse", "CNewDemonConfig",
       created("data\\scp\\NewDemonStartEquipment.cse")},
      {"Scp/NewDemonQuanlityInterval.cse", "CNewDemonConfig",
       created("data\\scp\\NewDemonQuanlityInterval.cse")},
      {"Scp/NewDemonQuanlitySkill.cse", "CNewDemonConfig",
       created("data\\scp\\NewDemonQuanlitySkill.cse")},
      {"Scp/MSQuadrant.cse", "CConfigMSQuadrant",
       {LoadFailedLine("Data\\scp\\MSQuadrant.cse"), "m_ConfigMSQuadrant"}},
  };
  CopySampleData();
  for (const Case& c : cases) {
    const fs::path file = fs::path("Data") / c.file;
    fs::rename(file, fs::path(file.string() + ".saved"));
    ClearLines();
    CConfigCollection collection(m_manager, &m_trace);
    EXPECT_FALSE(collection.LoadAll()) << c.file;
    collection.Detach();
    ASSERT_NE(collection.StoppedAt(), nullptr) << c.file;
    EXPECT_STREQ(collection.StoppedAt(), c.member) << c.file;
    // A missing script is also reported by the script reader, first.
    const size_t readerLines = file.extension() == ".res" ? 1 : 0;
    // Fatal on purpose: the next check skips readerLines entries, which would run past the end of
    // an empty list. For PetBasePropEx.res the sum is 1 + 1 = 2 lines, for AIPetSkill.res 0 + 1 =
    // 1.
    ASSERT_EQ(Lines().size(), c.lines.size() + readerLines) << c.file;
    EXPECT_EQ(std::vector<std::string>(Lines().begin() + readerLines, Lines().end()), c.lines)
        << c.file;
    // The stop at the quadrants comes after the guardian set was loaded. Its content must survive
    // both the failure and the Detach above.
    if (std::string(c.member) == "CConfigMSQuadrant") ExpectGuardianSetLoaded(collection);
    fs::rename(fs::path(file.string() + ".saved"), file);
  }
}

using tabledoubles::StandingThing;

// Asks the members of the second half for known sample records through the interface, which shows
// that each operation is connected to the right table.
TEST_F(CollectionTest, SecondHalfSlotsAnswerFromTheSampleData) {
  CopySampleData();
  m_collection.Attach(m_manager, &m_trace);
  ASSERT_TRUE(m_collection.LoadAll());
  IConfigQuery& query = m_collection;
  ASSERT_NE(query.FindHorse(801), nullptr);
  EXPECT_EQ(std::string(query.FindHorse(801)->name), Cp936("白马"));
  EXPECT_EQ(query.HorseAvatar(801, 2), 8811);
  EXPECT_EQ(std::string(query.FindQicheng(902)->name), Cp936("中级骑乘"));
  EXPECT_EQ(std::string(query.TrainAddProp(1, 10)->name), Cp936("力量训练10级"));
  EXPECT_EQ(query.PetBaseProp(1, 7)->values[0], 28);
  EXPECT_EQ(query.PetAddProp(1, 1)->values[0], 2);
  EXPECT_EQ(query.PetGrowthConstants()->forceRateOfPa, 40);
  EXPECT_EQ(query.PetGrowRate(2), 10);
  EXPECT_EQ(query.PetCarryRate(6), 12);
  EXPECT_EQ(std::string(query.FindPetTitle(3)->title), Cp936("神兽"));
  EXPECT_EQ(query.FindAIPetSkill(4)->skillV2Id, -1);
  EXPECT_EQ(std::string(query.MSEffectLevel(1)->text), Cp936("攻击提升一级"));
  EXPECT_EQ(query.MSUpgradeLevel(0, 3, 60001)->values[0], 3);
  EXPECT_EQ(query.TradeGroupCount(), 2);
  // The group is returned by pointer, so it is dereferenced to compare the ids and their order.
  EXPECT_EQ(*query.TradeGroup(1), (SaleIdList{7003, 7004}));
  EXPECT_EQ(query.FindTradeSale(7006)->goods[1].goodsId, 20003);
  EXPECT_EQ(query.TradeCategory(2)->size(), 3u);
  EXPECT_EQ(query.FindMallSale(7101, 1)->goods[0].goodsId, 20002);
  EXPECT_EQ(query.FindMallCategory(1, 3)->size(), 2u);
  // The same sale id was found with 1 above. The second argument is part of the key, so an id does
  // not leak from one list into another.
  EXPECT_EQ(query.FindMallSale(7101, 2), nullptr);
  EXPECT_EQ(query.SamsaraLight(750, 1), 4);
  EXPECT_EQ(query.WeaponSoulLevel(10001, 1)->values[3], 8);
  EXPECT_EQ(query.WeaponSoulLevel(10001, 0)->experience, 100);
  EXPECT_EQ(query.FindSaintEffect(3)->valueCount, 3);
  EXPECT_EQ(query.FindSaintEffectByValue(202)->position, 2);
  EXPECT_EQ(query.FindFragmentExchange(7502)->values[0], 20002);
  // The two things differ in the first argument only, with equal coordinates. The forbidden area
  // must therefore depend on that value, and on the kind passed as second argument, as well as on
  // the position.
  StandingThing inside(1, 100, 100), outside(2, 100, 100);
  EXPECT_TRUE(query.InPetForbidArea(&inside, 0));
  EXPECT_FALSE(query.InPetForbidArea(&inside, 1));
  EXPECT_FALSE(query.InPetForbidArea(&outside, 0));
  EXPECT_EQ(query.FindDiamond(61203)->level, 3);
  EXPECT_EQ(query.MaxDiamondLevel(61201), 5);
  EXPECT_EQ(query.FindNextDiamondLevel(61104)->gemId, 61105);
  // 61105 is the end of its series: 61104 leads to it, and it has no successor itself.
  EXPECT_EQ(query.FindNextDiamondLevel(61105), nullptr);
  EXPECT_EQ(query.FindDiamondByValue(305)->gemId, 61305);
  EXPECT_EQ(std::string(query.QuadrantName(2)), Cp936("坤"));
  EXPECT_EQ(query.QuadrantValue(3, 8), 240);
  INewDemonConfig* guardians = query.NewDemonConfig();
  ASSERT_NE(guardians, nullptr);
  EXPECT_EQ(guardians->FindLevel(14)->column2, 19600);
  EXPECT_EQ(std::string(guardians->FindProperty(3)->name), Cp936("智力"));
  EXPECT_EQ(guardians->DrawSkill(1, 4000)->skillId, 2);
  EXPECT_EQ(guardians->FindStarRingItem(70005)->secondValues[4], 50);
  EXPECT_EQ(guardians->LetterColumn3(5), 500);
  EXPECT_EQ(guardians->QualityIntervalValue(3, 3), 50);

  // The pet attributes' block belongs to the collection: every call overwrites it.
  std::vector<unsigned char> pet(pet_data::kPetDataSize, 0);
  // The pet data is a raw byte block addressed by offset. Each value set here fits in one byte,
  // and the rest of the block stays zero.
  pet[pet_data::kLevel] = 1;
  pet[pet_data::kPetKind] = 1;
  pet[pet_data::kForce] = 100;
  const PetAttributeBlock* first = query.ComputePetAttributes(pet.data());
  ASSERT_NE(first, nullptr);
  // The growth constants checked above give a force rate of 40, and force 100 yields 40 physical
  // attack. Doubling the force below doubles the result to 80.
  EXPECT_EQ(first->physicalAttack, 40);
  pet[pet_data::kForce] = 200;
  // The same address comes back, so the pointer from the first call now shows the second result. A
  // caller that needs both must copy the first before asking again.
  EXPECT_EQ(query.ComputePetAttributes(pet.data()), first);
  EXPECT_EQ(first->physicalAttack, 80);
  // A pet kind without base properties gives no block at all, and neither does a null pet.
  pet[pet_data::kPetKind] = 99;
  EXPECT_EQ(query.ComputePetAttributes(pet.data()), nullptr);
  EXPECT_EQ(query.ComputePetAttributes(nullptr), nullptr);
}

// A failed load does not roll back. Map info, goods and actor experience come before the sounds in
// LoadAll and stay usable, while secrets and clan positions come after and were not reached.
TEST_F(CollectionTest, MembersBeforeTheStopKeepTheirContent) {
  CopySampleData();
  fs::remove("Data/Scp/GoodsSound.cse");
  m_collection.Attach(m_manager, &m_trace);
  EXPECT_FALSE(m_collection.LoadAll());
  EXPECT_NE(m_collection.FindMapInfo(1), nullptr);
  EXPECT_EQ(m_collection.FindGoods(10001)->goodsId, 10001);
  EXPECT_GT(m_collection.ActorExp(10), 0);
  EXPECT_EQ(m_collection.FindSecret(1), nullptr);  // loaded after the failing member
  EXPECT_EQ(m_collection.FindClanPos(1, 1), nullptr);
}

// The server list is optional: without it LoadAll still returns true, and region lookups simply
// find nothing.
TEST_F(CollectionTest, AMissingServerListStillLoads) {
  CopySampleData();
  fs::remove("Data/Update/Servers.scp");
  m_collection.Attach(m_manager, &m_trace);
  EXPECT_TRUE(m_collection.LoadAll());
  EXPECT_EQ(m_collection.ServerRegionName(Cp936("青龙").c_str()), nullptr);
  // Other lines are tolerated here; the one ruled out is the load failure that a required table
  // would write.
  for (const std::string& line : Lines()) {
    EXPECT_NE(line, LoadFailedLine("Data\\Update\\Servers.scp"));
  }
}

// Without a manager the very first member fails, and it does so silently although a trace is
// attached. The same object can be attached and loaded afterwards.
TEST_F(CollectionTest, WithoutAManagerNothingLoadsAndNothingIsWritten) {
  CopySampleData();
  CConfigCollection collection(nullptr, &m_trace);
  EXPECT_FALSE(collection.LoadAll());
  EXPECT_STREQ(collection.StoppedAt(), "CConfigMapInfo");
  EXPECT_TRUE(Lines().empty());
  collection.Attach(m_manager, &m_trace);
  EXPECT_TRUE(collection.LoadAll());
  // The earlier stop must not linger once a later load succeeds.
  EXPECT_EQ(collection.StoppedAt(), nullptr);
  collection.Detach();
}

// The manager keeps the tables registered for updates, so a collection has to detach before it is
// destroyed.
TEST_F(CollectionTest, DetachedTablesAreNoLongerNotified) {
  CopySampleData();
  {
    CConfigCollection first(m_manager, &m_trace);
    ASSERT_TRUE(first.LoadAll());
    first.Detach();
  }
  // Were the destroyed tables still registered, these would call them.
  m_collection.Attach(m_manager, &m_trace);
  EXPECT_TRUE(m_collection.LoadAll());
  // An update reaches every table still registered for the path. After the inner block that should
  // be the table of m_collection alone.
  EXPECT_TRUE(Update("Data\\Scp\\actorexp.cse"));
  EXPECT_FALSE(Update("Data\\Scp\\monster.cse"));  // refused by the live table only
}

TEST_F(CollectionTest, CreaturePropertiesAreReachableButNeverLoaded) {
  CopySampleData();
  // Puts a sound row with key 10 in place, so the empty answers below cannot be explained by a
  // missing file or record.
  WriteCse("Data\\Scp\\CreaturePropConfig.cse", Csv({"a,key,name,c3,c4", "desc", "x,10,slime,3,44"}));
  m_collection.Attach(m_manager, &m_trace);
  ASSERT_TRUE(m_collection.LoadAll());
  ICreaturePropQuery* props = m_collection.CreaturePropQuery();
  // The query object is available although its table holds nothing. Lookups then give null or 0.
  ASSERT_NE(props, nullptr);
  EXPECT_EQ(props->FindCreatureProp(10), nullptr);
  EXPECT_EQ(props->CreaturePropValue(10), 0);
}

// The collection answers this operation itself, so it needs neither a manager nor a load.
TEST(CollectionOccupations, UnknownOccupationsAreUnspecified) {
  CConfigCollection collection;
  IConfigQuery& query = collection;
  // The position is the occupation number, and entry 0 doubles as the answer for numbers outside
  // the list.
  const char* names[] = {"未明确的", "战士", "法师", "幻师", "暗巫", "弓手"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(query.OccupationName(i), Cp936(names[i])) << i;
  // 6 is the first number past the end. The negative ones would index before the array if only the
  // upper bound were checked.
  for (int i : {6, 100, -1, INT32_MIN}) EXPECT_EQ(query.OccupationName(i), Cp936(names[0])) << i;
}

// Modules call these operations by position in the vtable, so the order of the declarations is
// part of the contract. Inserting, removing or reordering a virtual method shifts the slots behind
// it, and existing callers would silently reach another operation. The list runs without gaps from
// 0 to 60.
TEST(ConfigQuerySlots, EveryOperationSitsInItsFixedSlot) {
  EXPECT_SLOT(IConfigQuery, 0, CreaturePropQuery);
  EXPECT_SLOT(IConfigQuery, 1, FindMapInfo);
  EXPECT_SLOT(IConfigQuery, 2, CopyMapInfos);
  EXPECT_SLOT(IConfigQuery, 3, MapInfoCount);
  EXPECT_SLOT(IConfigQuery, 4, NudePartRes);
  EXPECT_SLOT(IConfigQuery, 5, NudePartResShow);
  EXPECT_SLOT(IConfigQuery, 6, FindMonster);
  EXPECT_SLOT(IConfigQuery, 7, FindGoods);
  EXPECT_SLOT(IConfigQuery, 8, FindMedicament);
  EXPECT_SLOT(IConfigQuery, 9, FindEquipment);
  EXPECT_SLOT(IConfigQuery, 10, FindWarrant);
  EXPECT_SLOT(IConfigQuery, 11, FindValuables);
  EXPECT_SLOT(IConfigQuery, 12, ActorExp);
  EXPECT_SLOT(IConfigQuery, 13, NudeWeaponSounds);
  EXPECT_SLOT(IConfigQuery, 14, HeadResAttr);
  EXPECT_SLOT(IConfigQuery, 15, HeadResList);
  EXPECT_SLOT(IConfigQuery, 16, GoodsSound);
  EXPECT_SLOT(IConfigQuery, 17, FindSecret);
  EXPECT_SLOT(IConfigQuery, 18, ExpDegression);
  EXPECT_SLOT(IConfigQuery, 19, FindHorse);
  EXPECT_SLOT(IConfigQuery, 20, FindSuit);
  EXPECT_SLOT(IConfigQuery, 21, CastellanGown);
  EXPECT_SLOT(IConfigQuery, 22, WeaponSoulLevel);
  EXPECT_SLOT(IConfigQuery, 23, TrainAddProp);
  EXPECT_SLOT(IConfigQuery, 24, PetBaseProp);
  EXPECT_SLOT(IConfigQuery, 25, PetAddProp);
  EXPECT_SLOT(IConfigQuery, 26, PetGrowthConstants);
  EXPECT_SLOT(IConfigQuery, 27, PetPotentialAdd);
  EXPECT_SLOT(IConfigQuery, 28, PetGrowRate);
  EXPECT_SLOT(IConfigQuery, 29, PetCarryRate);
  EXPECT_SLOT(IConfigQuery, 30, ComputePetAttributes);
  EXPECT_SLOT(IConfigQuery, 31, FindPetTitle);
  EXPECT_SLOT(IConfigQuery, 32, FindAIPetSkill);
  EXPECT_SLOT(IConfigQuery, 33, AvatarTransfer);
  EXPECT_SLOT(IConfigQuery, 34, HorseAvatar);
  EXPECT_SLOT(IConfigQuery, 35, MSUpgradeLevel);
  EXPECT_SLOT(IConfigQuery, 36, MSEffectLevel);
  EXPECT_SLOT(IConfigQuery, 37, FindTradeSale);
  EXPECT_SLOT(IConfigQuery, 38, TradeGroup);
  EXPECT_SLOT(IConfigQuery, 39, TradeCategory);
  EXPECT_SLOT(IConfigQuery, 40, TradeGroupCount);
  EXPECT_SLOT(IConfigQuery, 41, FindQicheng);
  EXPECT_SLOT(IConfigQuery, 42, UpdateActorExp);
  EXPECT_SLOT(IConfigQuery, 43, ExpDegressionB);
  EXPECT_SLOT(IConfigQuery, 44, SamsaraLight);
  EXPECT_SLOT(IConfigQuery, 45, FindSaintEffect);
  EXPECT_SLOT(IConfigQuery, 46, FindSaintEffectByValue);
  EXPECT_SLOT(IConfigQuery, 47, FindMallSale);
  EXPECT_SLOT(IConfigQuery, 48, FindMallCategory);
  EXPECT_SLOT(IConfigQuery, 49, FindFragmentExchange);
  EXPECT_SLOT(IConfigQuery, 50, InPetForbidArea);
  EXPECT_SLOT(IConfigQuery, 51, OccupationName);
  EXPECT_SLOT(IConfigQuery, 52, FindClanPos);
  EXPECT_SLOT(IConfigQuery, 53, NewDemonConfig);
  EXPECT_SLOT(IConfigQuery, 54, FindDiamondByValue);
  EXPECT_SLOT(IConfigQuery, 55, FindDiamond);
  EXPECT_SLOT(IConfigQuery, 56, FindNextDiamondLevel);
  EXPECT_SLOT(IConfigQuery, 57, MaxDiamondLevel);
  EXPECT_SLOT(IConfigQuery, 58, ServerRegionName);
  EXPECT_SLOT(IConfigQuery, 59, QuadrantName);
  EXPECT_SLOT(IConfigQuery, 60, QuadrantValue);
}

// Called by slot number, as a feature module does: the collection's vtable answers slot 51
// with OccupationName and slot 3 with MapInfoCount. Member functions take this as thiscall
// on 32-bit Windows and as the first argument elsewhere.
#if defined(_WIN32) && defined(__i386__)
#define ZO_MEMBER_CALL __attribute__((thiscall))
#else
#define ZO_MEMBER_CALL
#endif

TEST(ConfigQuerySlots, ACallBySlotNumberReachesTheOperation) {
  // Nothing is loaded, so the two calls below must be answerable by an empty collection.
  CConfigCollection collection;
  // The conversion to the interface matters: the vtable read below must be the one for
  // IConfigQuery, whatever else the collection derives from.
  IConfigQuery* query = &collection;
  // Relies on the object starting with its vtable pointer, as the usual C++ ABIs lay it out.
  void** vtable = *reinterpret_cast<void***>(query);
  using OccupationFn = const char*(ZO_MEMBER_CALL*)(IConfigQuery*, int32_t);
  using CountFn = int32_t(ZO_MEMBER_CALL*)(IConfigQuery*);
  // The object is passed explicitly as first argument, since a call through a plain function
  // pointer has no implicit this. Occupation 1 is a name that the default entry could not produce
  // by accident.
  EXPECT_EQ(reinterpret_cast<OccupationFn>(vtable[51])(query, 1), Cp936("战士"));
  // An empty collection has no maps, so the count is 0.
  EXPECT_EQ(reinterpret_cast<CountFn>(vtable[3])(query), 0);
}

}  // namespace
