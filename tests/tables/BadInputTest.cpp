// Bad input for every table of the second half: empty files, letters where numbers belong,
// numbers beyond 32 bits, overlong texts, ragged rows, noise and repeated rows. Nothing may
// crash (the native suite runs under AddressSanitizer and UndefinedBehaviorSanitizer), a file
// with only its header loads, and a table stays usable for its next, sound file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tables/CConfigAIPetSkill.h"
#include "tables/CConfigEquipDiamond.h"
#include "tables/CConfigFragmentExchange.h"
#include "tables/CConfigGoods.h"
#include "tables/CConfigHorse.h"
#include "tables/CConfigHorseAvatar.h"
#include "tables/CConfigMSEffectLevel.h"
#include "tables/CConfigMSQuadrant.h"
#include "tables/CConfigMSUpgradeProp.h"
#include "tables/CConfigMall.h"
#include "tables/CConfigPetAddProp.h"
#include "tables/CConfigPetBaseProp.h"
#include "tables/CConfigPetBasePropEx.h"
#include "tables/CConfigPetTitle.h"
#include "tables/CConfigQicheng.h"
#include "tables/CConfigSamsaraLight.h"
#include "tables/CConfigSkillArea.h"
#include "tables/CConfigTradeMall.h"
#include "tables/CConfigTrainAddProp.h"
#include "tables/CConfigWeaponSoul.h"
#include "tables/CNewDemonConfig.h"
#include "tests/tables/TableTestSupport.h"
#include "tests/tables/ScriptedRandom.h"

namespace {

std::string Repeat(int n, const std::string& cell) {
  return Cells(n, [&cell](int) { return cell; });
}

// Damaged flat-table texts; each damaged row stands in rows 0 to 4, so every start row meets it.
std::vector<std::string> FlatDamages() {
  std::mt19937 random(6);
  std::string noise;
  for (int i = 0; i < 4096; ++i) {
    const char c = static_cast<char>(random());
    noise += (i % 97 == 0) ? '\n' : (i % 7 == 0) ? ',' : c == '\0' ? ' ' : c;
  }
  const std::vector<std::string> rows = {
      Repeat(200, "zz"),
      Repeat(200, "99999999999999"),
      Repeat(200, "-2147483648"),
      Repeat(200, "2147483647"),
      Repeat(60, std::string(2000, 'w')),
      "1",
      "1,2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
      Repeat(200, "1"),
      Repeat(200, "3|3|3"),
  };
  std::vector<std::string> texts;
  for (const std::string& row : rows) texts.push_back(Csv({"c0,c1,c2", row, row, row, row, row}));
  texts.push_back("c0,c1,c2\n" + noise);
  return texts;
}

// Damaged structured scripts.
std::vector<std::string> ScriptDamages() {
  return {
      "# nothing\n",
      "list {\n}\n",
      "list {\n  item { }\n  item { }\n}\n",
      "list {\n  item { PetSkillID = 99999999999; MapID = x; rect = 1, 2; skills = a, b }\n}\n",
      "list {\n  item {\n    Name = \"" + std::string(3000, 'n') + "\"\n    Probabilitys = " +
          Repeat(300, "7") + "\n    ForbidPetSkill { skills = " + Repeat(300, "5") +
          " }\n    ForbidPetAttack { rect = " + Repeat(300, "-1") + " }\n  }\n}\n",
      "list {\n  item { PotentialAdd = " + Repeat(50, "2147483647") + " }\n}\n",
  };
}

struct FlatTable {
  const char* name;
  std::vector<const char*> paths;  // every file the table reads
  // Creates the table and loads it; the table stays alive in holder.
  std::function<bool(TableServices&, std::shared_ptr<void>& holder)> load;
};

template <class Table, class... Extra>
std::function<bool(TableServices&, std::shared_ptr<void>&)> Loader(Extra... extra) {
  return [=](TableServices& services, std::shared_ptr<void>& holder) {
    auto table = std::make_shared<Table>(services, extra...);
    holder = table;
    return table->Load();
  };
}

// A guardian table of the set, created alone with its file.
template <class Table>
std::function<bool(TableServices&, std::shared_ptr<void>&)> Guardian(const char* path) {
  return [path](TableServices& services, std::shared_ptr<void>& holder) {
    static ScriptedRandom random;
    auto table = std::make_shared<Table>(services, random);
    holder = table;
    return table->Create(path) != 0;
  };
}

// What a script table holds, in a few words, for comparing after a damaged load.
std::string Describe(const CConfigPetBasePropEx& table) {
  return "pa=" + std::to_string(table.PetGrowthConstants()->forceRateOfPa) +
         " add0=" + std::to_string(table.PetPotentialAdd(0)) +
         " grow1=" + std::to_string(table.PetGrowRate(1));
}

std::string Describe(const CConfigAIPetSkill& table) {
  const AIPetSkillRecord* skill = table.FindAIPetSkill(0);
  if (skill == nullptr) return "0=none";
  return "0=" + std::to_string(skill->skillV2Id) + "/" + skill->name + "/" +
         std::to_string(skill->probabilitys[7]);
}

std::string Describe(const CConfigSkillArea& table) {
  const SkillAreaRecord* area = table.FindArea(0);
  if (area == nullptr) return "0=none";
  return "0=" + std::to_string(area->rects[0].size()) + "/" +
         std::to_string(area->rects[1].size()) + "/" + std::to_string(area->skills[0]);
}

struct DamagedLoad {
  bool loaded;          // the damaged script's load result
  std::string content;  // what the table holds afterwards
};

class BadInputTest : public TableTest {
 protected:
  void TearDown() override {
    UnregisterTables(m_services);
    TableTest::TearDown();
  }
  // Loads the table over text in all its files, then over header-only files by an update.
  void Check(const FlatTable& table, const std::string& text, bool headerOnly) {
    for (const char* path : table.paths) WriteCse(path, text);
    std::shared_ptr<void> holder;
    const bool loaded = table.load(m_services, holder);
    if (headerOnly) {
      EXPECT_TRUE(loaded) << table.name;
    }
    for (const char* path : table.paths) {
      WriteCse(path, Csv({"c0,c1,c2"}));
      EXPECT_TRUE(Update(path)) << table.name << " " << path;
    }
    UnregisterTables(m_services);
  }

  // Loads every damaged script into a fresh table, checks the result and the content, then
  // checks that the table takes a sound script by an update.
  template <class Table>
  void CheckDamagedScripts(const char* path, const std::vector<DamagedLoad>& expected,
                           bool takesUpdates) {
    const std::vector<std::string> scripts = ScriptDamages();
    ASSERT_EQ(scripts.size(), expected.size()) << path;
    for (size_t i = 0; i < scripts.size(); ++i) {
      SCOPED_TRACE(std::string(path) + " damage " + std::to_string(i));
      WriteRes(path, scripts[i]);
      Table table(m_services);
      EXPECT_EQ(table.Load(), expected[i].loaded);
      EXPECT_EQ(Describe(table), expected[i].content);
      WriteRes(path, "list {\n  item { PetSkillID = 1; MapID = 1 }\n}\n");
      EXPECT_EQ(Update(path), takesUpdates);
      UnregisterTables(m_services);
    }
  }

  CConfigGoods m_goods{m_services};
};

TEST_F(BadInputTest, FlatTablesSurviveDamagedFiles) {
  const std::vector<FlatTable> tables = {
      {"PetBaseProp", {CConfigPetBaseProp::kPath}, Loader<CConfigPetBaseProp>()},
      {"PetAddProp", {CConfigPetAddProp::kPath}, Loader<CConfigPetAddProp>()},
      {"TrainAddProp", {CConfigTrainAddProp::kPath}, Loader<CConfigTrainAddProp>()},
      {"PetTitle", {CConfigPetTitle::kPath}, Loader<CConfigPetTitle>()},
      {"Horse", {CConfigHorse::kPath}, Loader<CConfigHorse>()},
      {"HorseAvatar", {CConfigHorseAvatar::kPath}, Loader<CConfigHorseAvatar>()},
      {"Qicheng", {CConfigQicheng::kPath}, Loader<CConfigQicheng>()},
      {"MSEffectLevel", {CConfigMSEffectLevel::kPath}, Loader<CConfigMSEffectLevel>()},
      {"MSQuadrant", {CConfigMSQuadrant::kPath}, Loader<CConfigMSQuadrant>()},
      {"MSUpgradeProp", {CConfigMSUpgradeProp::kPath}, Loader<CConfigMSUpgradeProp>()},
      {"SamsaraLight", {CConfigSamsaraLight::kPath}, Loader<CConfigSamsaraLight>()},
      {"TradeMall", {CConfigTradeMall::kPath}, Loader<CConfigTradeMall>(std::cref(m_goods))},
      {"Mall",
       {CConfigMall::kPaths[0], CConfigMall::kPaths[1], CConfigMall::kPaths[2],
        CConfigMall::kPaths[3]},
       Loader<CConfigMall>(std::cref(m_goods))},
      {"WeaponSoul",
       {CConfigWeaponSoul::kPaths[0], CConfigWeaponSoul::kPaths[1], CConfigWeaponSoul::kPaths[2]},
       Loader<CConfigWeaponSoul>()},
      {"FragmentExchange", {CConfigFragmentExchange::kPath}, Loader<CConfigFragmentExchange>()},
      {"EquipDiamond", {CConfigEquipDiamond::kPath}, Loader<CConfigEquipDiamond>()},
      {"NewDemonInfo",
       {CNewDemonConfig::kInfoPath},
       Guardian<CConfigNewDemonInfo>(CNewDemonConfig::kInfoPath)},
      {"NewDemonProperty",
       {CNewDemonConfig::kPropertyPath},
       Guardian<CConfigNewDemonProperty>(CNewDemonConfig::kPropertyPath)},
      {"NewDemonSkill",
       {CNewDemonConfig::kSkillPath},
       Guardian<CConfigNewDemonSkill>(CNewDemonConfig::kSkillPath)},
      {"NewDemonStarRing",
       {CNewDemonConfig::kStarRingPath},
       Guardian<CConfigNewDemonStartEquipment>(CNewDemonConfig::kStarRingPath)},
      {"NewDemonLetter",
       {CNewDemonConfig::kLetterPath},
       Guardian<CConfigNewDemonLetter>(CNewDemonConfig::kLetterPath)},
      {"NewDemonQualityInterval",
       {CNewDemonConfig::kQualityIntervalPath},
       Guardian<CConfigNewDemonQualityInterval>(CNewDemonConfig::kQualityIntervalPath)},
      {"NewDemonQualitySkill",
       {CNewDemonConfig::kQualitySkillPath},
       Guardian<CConfigNewDemonQualitySkill>(CNewDemonConfig::kQualitySkillPath)},
  };
  for (const FlatTable& table : tables) {
    Check(table, Csv({"c0,c1,c2"}), true);
    for (const std::string& text : FlatDamages()) Check(table, text, false);
  }
}

// Per damaged script, in ScriptDamages' order: no list fails; an empty list or empty items
// load (an item without keys is stored under id 0); the one the resource manager refuses to
// read fails with nothing stored; the long texts and lists are cut. The growth constants are
// read from the list itself, so the item keys leave them at their defaults.
TEST_F(BadInputTest, ScriptTablesSurviveDamagedScripts) {
  const std::string n32(32, 'n');
  CheckDamagedScripts<CConfigPetBasePropEx>(
      CConfigPetBasePropEx::kPath,
      {{false, "pa=40 add0=0 grow1=0"}, {true, "pa=40 add0=0 grow1=0"},
       {true, "pa=40 add0=0 grow1=0"}, {false, "pa=40 add0=0 grow1=0"},
       {true, "pa=40 add0=0 grow1=0"}, {true, "pa=40 add0=0 grow1=0"}},
      true);
  CheckDamagedScripts<CConfigAIPetSkill>(
      CConfigAIPetSkill::kPath,
      {{false, "0=none"}, {true, "0=none"}, {true, "0=-1//0"}, {false, "0=none"},
       {true, "0=-1/" + n32 + "/7"}, {true, "0=-1//0"}},
      false);  // the AI pet skills refuse every update
  CheckDamagedScripts<CConfigSkillArea>(
      CConfigSkillArea::kPath,
      {{false, "0=none"}, {true, "0=none"}, {true, "0=0/0/0"}, {false, "0=none"},
       {true, "0=1/0/5"}, {true, "0=0/0/0"}},
      true);
}

}  // namespace
