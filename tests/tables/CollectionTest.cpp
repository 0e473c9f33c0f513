// The configuration collection: LoadAll over the sample data, its stops, the query interface's
// binding slot order and the operation it serves itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "tables/CConfigCollection.h"
#include "tables/records/GoodsRecords.h"
#include "tables/records/MapInfoRecord.h"
#include "tables/records/CreatureRecords.h"
#include "tests/tables/TableTestSupport.h"

namespace fs = std::filesystem;

namespace {

class CollectionTest : public TableTest {
 protected:
  // Copies the sample game's Data folder into the test's working directory.
  void CopySampleData() {
    fs::copy(fs::path(ZO_SAMPLE_GAME) / "Data", "Data", fs::copy_options::recursive);
  }

  CConfigCollection m_collection{nullptr, nullptr};
};

TEST_F(CollectionTest, SampleDataLoadsWithoutAnyLine) {
  CopySampleData();
  m_collection.Attach(m_manager, &m_trace);
  ASSERT_TRUE(m_collection.LoadAll());
  EXPECT_EQ(m_collection.StoppedAt(), nullptr);
  EXPECT_TRUE(Lines().empty()) << Lines().front();

  IConfigQuery& query = m_collection;
  EXPECT_EQ(query.MapInfoCount(), 5);
  ASSERT_NE(query.FindMapInfo(1), nullptr);
  EXPECT_EQ(std::string(query.FindMapInfo(1)->mapName), Cp936("青龙城"));
  EXPECT_STREQ(query.FindMapInfo(1)->mapFile, "qinglong.map");
  EXPECT_EQ(query.FindEquipment(10002, 9)->base.goodsId, 10002);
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

TEST_F(CollectionTest, EachMissingFileStopsLoadAllAtItsMember) {
  struct Case {
    const char* path;
    const char* member;
  };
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
    for (char& ch : native) ch = ch == '\\' ? '/' : ch;
    for (char& ch : nativeSaved) ch = ch == '\\' ? '/' : ch;
    // Sources are laid out under Data/Scp whatever case the game writes the path in.
    fs::path file = fs::path("Data") / (native.find("Update") != std::string::npos ? "Update" : "Scp") /
                    fs::path(native).filename();
    fs::rename(file, fs::path(file.string() + ".saved"));
    ClearLines();
    CConfigCollection collection(m_manager, &m_trace);
    EXPECT_FALSE(collection.LoadAll()) << c.path;
    collection.Detach();
    ASSERT_NE(collection.StoppedAt(), nullptr) << c.path;
    EXPECT_STREQ(collection.StoppedAt(), c.member) << c.path;
    ASSERT_FALSE(Lines().empty()) << c.path;
    EXPECT_EQ(Lines().back(), LoadFailedLine(c.path)) << c.path;
    // A missing flat table is reported by the table alone; a script also by its reader.
    EXPECT_EQ(Lines().size(), native.substr(native.size() - 3) == "res" ? 2u : 1u) << c.path;
    fs::rename(fs::path(file.string() + ".saved"), file);
  }
}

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

TEST_F(CollectionTest, AMissingServerListStillLoads) {
  CopySampleData();
  fs::remove("Data/Update/Servers.scp");
  m_collection.Attach(m_manager, &m_trace);
  EXPECT_TRUE(m_collection.LoadAll());
  EXPECT_EQ(m_collection.ServerRegionName(Cp936("青龙").c_str()), nullptr);
  for (const std::string& line : Lines()) {
    EXPECT_NE(line, LoadFailedLine("Data\\Update\\Servers.scp"));
  }
}

TEST_F(CollectionTest, WithoutAManagerNothingLoadsAndNothingIsWritten) {
  CopySampleData();
  CConfigCollection collection(nullptr, &m_trace);
  EXPECT_FALSE(collection.LoadAll());
  EXPECT_STREQ(collection.StoppedAt(), "CConfigMapInfo");
  EXPECT_TRUE(Lines().empty());
  collection.Attach(m_manager, &m_trace);
  EXPECT_TRUE(collection.LoadAll());
  EXPECT_EQ(collection.StoppedAt(), nullptr);
  collection.Detach();
}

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
  EXPECT_TRUE(Update("Data\\Scp\\actorexp.cse"));
  EXPECT_FALSE(Update("Data\\Scp\\monster.cse"));  // refused by the live table only
}

TEST_F(CollectionTest, CreaturePropertiesAreReachableButNeverLoaded) {
  CopySampleData();
  WriteCse("Data\\Scp\\CreaturePropConfig.cse", Csv({"a,key,name,c3,c4", "desc", "x,10,slime,3,44"}));
  m_collection.Attach(m_manager, &m_trace);
  ASSERT_TRUE(m_collection.LoadAll());
  ICreaturePropQuery* props = m_collection.CreaturePropQuery();
  ASSERT_NE(props, nullptr);
  EXPECT_EQ(props->FindCreatureProp(10), nullptr);
  EXPECT_EQ(props->CreaturePropValue(10), 0);
}

TEST(CollectionOccupations, UnknownOccupationsAreUnspecified) {
  CConfigCollection collection;
  IConfigQuery& query = collection;
  const char* names[] = {"未明确的", "战士", "法师", "幻师", "暗巫", "弓手"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(query.OccupationName(i), Cp936(names[i])) << i;
  for (int i : {6, 100, -1, INT32_MIN}) EXPECT_EQ(query.OccupationName(i), Cp936(names[0])) << i;
}

// The vtable slot of a virtual member function: both compilers follow the Itanium C++ ABI,
// where the pointer-to-member of a virtual function holds 1 + its byte offset in the vtable.
template <class F>
ptrdiff_t SlotOf(F function) {
  struct Raw {
    uintptr_t pointer;
    ptrdiff_t adjustment;
  } raw;
  static_assert(sizeof(F) == sizeof(Raw), "Itanium pointer to member function");
  std::memcpy(&raw, &function, sizeof raw);
  if ((raw.pointer & 1u) == 0) return -1;  // not a virtual function
  return static_cast<ptrdiff_t>((raw.pointer - 1) / sizeof(void*));
}

TEST(ConfigQuerySlots, EveryOperationSitsInItsFixedSlot) {
  // (SlotOf) without argument-dependent lookup: some result types name incomplete records.
#define ZO_SLOT(index, name) EXPECT_EQ((SlotOf)(&IConfigQuery::name), index) << #name
  ZO_SLOT(0, CreaturePropQuery);
  ZO_SLOT(1, FindMapInfo);
  ZO_SLOT(2, CopyMapInfos);
  ZO_SLOT(3, MapInfoCount);
  ZO_SLOT(4, NudePartRes);
  ZO_SLOT(5, NudePartResShow);
  ZO_SLOT(6, FindMonster);
  ZO_SLOT(7, FindGoods);
  ZO_SLOT(8, FindMedicament);
  ZO_SLOT(9, FindEquipment);
  ZO_SLOT(10, FindWarrant);
  ZO_SLOT(11, FindValuables);
  ZO_SLOT(12, ActorExp);
  ZO_SLOT(13, NudeWeaponSounds);
  ZO_SLOT(14, HeadResAttr);
  ZO_SLOT(15, HeadResList);
  ZO_SLOT(16, GoodsSound);
  ZO_SLOT(17, FindSecret);
  ZO_SLOT(18, ExpDegression);
  ZO_SLOT(19, FindHorse);
  ZO_SLOT(20, FindSuit);
  ZO_SLOT(21, CastellanGown);
  ZO_SLOT(22, WeaponSoulLevel);
  ZO_SLOT(23, TrainAddProp);
  ZO_SLOT(24, PetBaseProp);
  ZO_SLOT(25, PetAddProp);
  ZO_SLOT(26, PetGrowthConstants);
  ZO_SLOT(27, PetPotentialAdd);
  ZO_SLOT(28, PetGrowRate);
  ZO_SLOT(29, PetCarryRate);
  ZO_SLOT(30, ComputePetAttributes);
  ZO_SLOT(31, FindPetTitle);
  ZO_SLOT(32, FindAIPetSkill);
  ZO_SLOT(33, AvatarTransfer);
  ZO_SLOT(34, HorseAvatar);
  ZO_SLOT(35, MSUpgradeLevel);
  ZO_SLOT(36, MSEffectLevel);
  ZO_SLOT(37, FindTradeSale);
  ZO_SLOT(38, TradeGroup);
  ZO_SLOT(39, TradeCategory);
  ZO_SLOT(40, TradeGroupCount);
  ZO_SLOT(41, FindQicheng);
  ZO_SLOT(42, UpdateActorExp);
  ZO_SLOT(43, ExpDegressionB);
  ZO_SLOT(44, SamsaraLight);
  ZO_SLOT(45, FindSaintEffect);
  ZO_SLOT(46, FindSaintEffectByValue);
  ZO_SLOT(47, FindMallSale);
  ZO_SLOT(48, FindMallCategory);
  ZO_SLOT(49, FindFragmentExchange);
  ZO_SLOT(50, InPetForbidArea);
  ZO_SLOT(51, OccupationName);
  ZO_SLOT(52, FindClanPos);
  ZO_SLOT(53, NewDemonConfig);
  ZO_SLOT(54, FindDiamondByValue);
  ZO_SLOT(55, FindDiamond);
  ZO_SLOT(56, FindNextDiamondLevel);
  ZO_SLOT(57, MaxDiamondLevel);
  ZO_SLOT(58, ServerRegionName);
  ZO_SLOT(59, QuadrantName);
  ZO_SLOT(60, QuadrantValue);
#undef ZO_SLOT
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
  CConfigCollection collection;
  IConfigQuery* query = &collection;
  void** vtable = *reinterpret_cast<void***>(query);
  using OccupationFn = const char*(ZO_MEMBER_CALL*)(IConfigQuery*, int32_t);
  using CountFn = int32_t(ZO_MEMBER_CALL*)(IConfigQuery*);
  EXPECT_EQ(reinterpret_cast<OccupationFn>(vtable[51])(query, 1), Cp936("战士"));
  EXPECT_EQ(reinterpret_cast<CountFn>(vtable[3])(query), 0);
}

}  // namespace
