// Damaged copies of the sample data through the data checker: whatever the damage, LoadAll
// either loads or names the member at which it stopped, and nothing crashes (the native suite
// runs this under AddressSanitizer and UndefinedBehaviorSanitizer).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "modules/depot/ScriptScramble.h"
#include "tablekeep/Unscramble.h"
#include "tests/tables/TableTestSupport.h"
#include "tools/dataload/DataFolderCheck.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The readable text of a game file, and back: CSE and RES are unscrambled so that the damage
// reaches the readers instead of only the descrambling.
enum class Kind { kCse, kRes, kPlain };

Kind KindOf(const fs::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".cse") return Kind::kCse;
  if (extension == ".res") return Kind::kRes;
  return Kind::kPlain;
}

void Transform(std::string& bytes, Kind kind) {
  if (bytes.empty()) return;
  if (kind == Kind::kCse) {
    tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&bytes[0]), static_cast<uint32_t>(bytes.size()));
  } else if (kind == Kind::kRes) {
    depot::ScrambleScript(&bytes[0], bytes.size(), "wolk");
  }
}

// One random change to a text: cut it, flip bytes, insert noise, drop or repeat a line, or
// replace a number with letters or an overlong text.
std::string Damage(std::string text, std::mt19937& random) {
  auto pick = [&random](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  switch (pick(6)) {
    case 0:
      text.resize(pick(text.size() + 1));
      break;
    case 1:
      for (int i = 0; i < 8 && !text.empty(); ++i) text[pick(text.size())] = static_cast<char>(random());
      break;
    case 2:
      text.insert(pick(text.size() + 1), std::string(1 + pick(40), static_cast<char>(random())));
      break;
    case 3: {
      const size_t start = text.find('\n', pick(text.size()));
      if (start != std::string::npos) text.erase(start, text.find('\n', start + 1) - start);
      break;
    }
    case 4: {
      const size_t start = text.find('\n', pick(text.size()));
      const size_t end = start == std::string::npos ? start : text.find('\n', start + 1);
      if (end != std::string::npos) text.insert(end, text.substr(start, end - start));
      break;
    }
    default: {
      const size_t digit = text.find_first_of("0123456789", pick(text.size()));
      if (digit != std::string::npos) text.replace(digit, 1, pick(2) ? std::string(600, 'z') : "x");
      break;
    }
  }
  return text;
}

// The checker makes its own manager and resource manager: the fixture's manager is dropped so
// that every check starts with a fresh one.
class FuzzedDataTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    m_manager->Release();
    m_manager = nullptr;
  }
};

TEST_F(FuzzedDataTest, DamagedCopiesNeverCrashTheCollection) {
  const fs::path sample = fs::path(ZO_SAMPLE_GAME) / "Data";
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sample)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), sample));
  }
  ASSERT_FALSE(files.empty());
  fs::copy(sample, "Data", fs::copy_options::recursive);
  const std::set<std::string> members = {
      "CConfigMapInfo", "CConfigCreatureNude", "CConfigMonster", "CConfigGoods",
      "CConfigActorExp", "CConfigActorHeadRes", "CConfigGoodsSound", "CConfigSecret",
      "CConfigExpDegression", "CConfigHorse", "CConfigSuitEquip", "CConfigCastellanGown",
      "CConfigWeaponSoul", "CConfigTrainAddProp", "CConfigPetBaseProp", "CConfigPetAddProp",
      "CConfigPetBasePropEx", "CConfigPetTitle", "CConfigAIPetSkill", "CConfigAvatarTransfer",
      "CConfigHorseAvatar", "CConfigMSEffectLevel", "CConfigMSUpgradeProp", "CConfigTradeMall",
      "CConfigQicheng", "CConfigUpdateActorExp", "CConfigSamsaraLight", "CConfigMall",
      "CConfigSkillArea", "CConfigFragmentExchange", "CConfigClanPos", "CConfigEquipDiamond",
      "CNewDemonConfig", "CConfigMSQuadrant", "CConfigServers"};

  std::mt19937 random(20261218);
  int stopped = 0;
  for (int round = 0; round < 150; ++round) {
    const fs::path file = fs::path("Data") / files[random() % files.size()];
    const std::string original = ReadAll(file);
    std::string text = original;
    const Kind kind = KindOf(file);
    Transform(text, kind);
    text = Damage(text, random);
    Transform(text, kind);
    WriteAll(file, text);

    const DataCheckResult result = CheckDataFolder(".");
    if (!result.loaded) {
      ++stopped;
      EXPECT_EQ(members.count(result.stoppedAt), 1u) << file << ": " << result.stoppedAt;
    }
    WriteAll(file, original);
  }
  EXPECT_GT(stopped, 0);  // the damage did reach the readers
}

TEST_F(FuzzedDataTest, EmptyFilesStopAtTheirMemberWithTheLine) {
  fs::copy(fs::path(ZO_SAMPLE_GAME) / "Data", "Data", fs::copy_options::recursive);
  struct Case {
    const char* file;
    const char* path;
    const char* member;
  };
  const Case cases[] = {
      {"Data/Scp/mapinfor.res", "Data\\Scp\\mapinfor.res", "CConfigMapInfo"},
      {"Data/Scp/Warrant.cse", "Data\\Scp\\Warrant.cse", "CConfigGoods"},
      {"Data/Scp/ClanPosCfg.cse", "Data\\Scp\\ClanPosCfg.cse", "CConfigClanPos"},
  };
  for (const Case& c : cases) {
    const std::string original = ReadAll(c.file);
    WriteAll(c.file, "");
    const DataCheckResult result = CheckDataFolder(".");
    EXPECT_FALSE(result.loaded) << c.file;
    EXPECT_EQ(result.stoppedAt, c.member) << c.file;
    ASSERT_FALSE(result.lines.empty()) << c.file;
    EXPECT_EQ(result.lines.back(), LoadFailedLine(c.path)) << c.file;
    WriteAll(c.file, original);
  }
  EXPECT_TRUE(CheckDataFolder(".").loaded);
}

}  // namespace
