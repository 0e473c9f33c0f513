// Reloading one file of a loaded collection: the gate tries the new content in fresh tables
// first, so a file with findings or lint never reaches a live table; tables that load once
// refuse; tables of several files and the malls (which borrow the goods) are tried whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tables/CConfigCollection.h"
#include "tables/live/LiveFiles.h"
#include "tables/live/LiveReload.h"
#include "tables/live/ScratchTable.h"
#include "tests/tables/TableTestSupport.h"

namespace fs = std::filesystem;

namespace {

class LiveReloadTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    fs::copy(fs::path(ZO_SAMPLE_GAME) / "Data", "Data", fs::copy_options::recursive);
    m_collection = std::make_unique<CConfigCollection>(m_manager, &m_trace);
    ASSERT_TRUE(m_collection->LoadAll());
    m_reload = std::make_unique<CLiveReload>(*m_collection, *m_manager);
    ClearLines();
  }
  void TearDown() override {
    m_reload->Detach();
    m_reload.reset();
    m_collection->Detach();
    m_collection.reset();
    TableTest::TearDown();
  }
  const char* TitleOf(int32_t id) {
    const PetTitleRecord* record = m_collection->FindPetTitle(id);
    return record != nullptr ? record->title : "(none)";
  }

  std::unique_ptr<CConfigCollection> m_collection;
  std::unique_ptr<CLiveReload> m_reload;
};

constexpr char kTitles[] = "Data\\Scp\\PetTitle.cse";
const std::string kTitleHeader = "id,title\nskip,skip\n";

TEST_F(LiveReloadTest, ANewTitleFileReplacesTheLiveRowsAndSaysHowMany) {
  WriteCse(kTitles, kTitleHeader + "3,dragon\n8,tiger\n");
  const ReloadReport report = m_reload->Reload("Data/scp/pettitle.cse");
  EXPECT_EQ(report.outcome, ReloadOutcome::kReloaded);
  EXPECT_EQ(report.path, "data\\scp\\PetTitle.cse");  // as the table registered it
  EXPECT_EQ(report.rows, 3);
  EXPECT_STREQ(TitleOf(3), "dragon");
  EXPECT_STREQ(TitleOf(8), "tiger");
  EXPECT_EQ(m_collection->FindPetTitle(1), nullptr);  // the new file replaced the old rows
  const std::vector<std::string> lines = CLiveReload::TraceLines(report);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("LiveData: data\\scp\\PetTitle.cse reloaded with 3 rows (", 0), 0u)
      << lines[0];
}

TEST_F(LiveReloadTest, ABrokenFileIsNotTakenAndTheLiveTableKeepsEveryRow) {
  const std::string before = TitleOf(3);
  ASSERT_NE(before, "(none)");
  std::string cut = WithCrLf(kTitleHeader + "3,dragon\n8,tiger\n");
  cut.resize(cut.size() - 5);
  struct Case {
    const char* what;
    std::string bytes;  // the file's readable text, scrambled before writing
    ReloadOutcome outcome;
    const char* finding;  // within one of the findings ("" for none)
  };
  const Case cases[] = {
      {"a number column holding x", WithCrLf(kTitleHeader + "x,dragon\n"),
       ReloadOutcome::kNotTaken, "column id: \"x\" is not a number, read as 0"},
      {"a file cut in the middle", cut, ReloadOutcome::kNotTaken, "the last line has no line end"},
      {"a header that lost its separator", WithCrLf("idtitle\nskip\n3,dragon\n"),
       ReloadOutcome::kNotTaken, "column idtitle: \"3,dragon\" is not a number"},
      {"a row shorter than its reader", WithCrLf(kTitleHeader + "3\n"),
       ReloadOutcome::kNotTaken, "column title: missing"},
      {"an empty file", "", ReloadOutcome::kUnreadable, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRaw(kTitles, ScrambledCse(c.bytes));
    const ReloadReport report = m_reload->Reload(kTitles);
    EXPECT_EQ(report.outcome, c.outcome);
    EXPECT_STREQ(TitleOf(3), before.c_str());
    EXPECT_STREQ(TitleOf(2), "\xC1\xE9\xB3\xE8");  // "灵宠", untouched
    bool named = *c.finding == '\0';
    for (const std::string& finding : report.findings) {
      named = named || finding.find(c.finding) != std::string::npos;
    }
    EXPECT_TRUE(named) << (report.findings.empty() ? "(no finding)" : report.findings[0]);
    const std::vector<std::string> lines = CLiveReload::TraceLines(report);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("not taken"), std::string::npos) << lines.back();
  }
}

TEST_F(LiveReloadTest, TheGoodsLoadOnceAndKeepTheirRows) {
  const GoodsBaseRecord* sword = m_collection->FindGoods(10001);
  ASSERT_EQ(sword->goodsId, 10001);
  const std::string name = sword->name;
  const fs::path equipment = "Data/Scp/Equipment.cse";
  fs::resize_file(equipment, fs::file_size(equipment));  // a save with the same content
  const ReloadReport report = m_reload->Reload("Data\\Scp\\Equipment.cse");
  EXPECT_EQ(report.outcome, ReloadOutcome::kLoadsOnce);
  EXPECT_EQ(m_collection->FindGoods(10001)->name, name);
  EXPECT_NE(CLiveReload::OutcomeLine(report).find(
                "Data\\Scp\\Equipment.cse refused by the table, which loads once"),
            std::string::npos);
}

TEST_F(LiveReloadTest, TablesOfSeveralFilesAreTriedWholeWithTheirOtherFiles) {
  // The weapon-soul experience needs the development file; the malls check packs against
  // the live goods; a guardian table reloads through its own Create.
  struct Case {
    const char* path;
  };
  const Case cases[] = {{"Data\\Scp\\WeaponSoulExp.cse"}, {"Data\\Scp\\AnnualMall.cse"},
                        {"Data\\Scp\\WQTrade.cse"},       {"data\\scp\\NewDemonInfo.cse"},
                        {"Data\\Scp\\secret.res"},        {"Data\\Update\\Servers.scp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const ReloadReport report = m_reload->Reload(c.path);
    EXPECT_EQ(report.outcome, ReloadOutcome::kReloaded)
        << (report.findings.empty() ? "" : report.findings[0]);
    EXPECT_GT(report.rows, 0);
  }
  EXPECT_TRUE(Lines().empty()) << Lines()[0];  // nothing reached the live trace
}

TEST_F(LiveReloadTest, TryingATableOfSeveralFilesTellsNoLiveTableAboutTheOtherFiles) {
  // A designer has saved the cross-server mall but it is not yet reloaded; reloading the
  // annual mall reads the cross-server file into the fresh mall only.
  const MallSaleRecord* pass = m_collection->FindMallSale(7201, 2);
  ASSERT_NE(pass, nullptr);
  ASSERT_EQ(pass->values[0], 1000);
  WriteCse("Data\\Scp\\CrossSvrMall.cse",
           "saleid,category,name,price\n7201,1,pass,1234,0,1234,0,1,1,0,0,0,0,0,0,0,a,b,0\n");
  EXPECT_EQ(m_reload->Reload("Data\\Scp\\AnnualMall.cse").outcome, ReloadOutcome::kReloaded);
  EXPECT_EQ(m_collection->FindMallSale(7201, 2)->values[0], 1000);
  EXPECT_EQ(m_reload->Reload("Data\\Scp\\CrossSvrMall.cse").outcome, ReloadOutcome::kReloaded);
  EXPECT_EQ(m_collection->FindMallSale(7201, 2)->values[0], 1234);
}

TEST_F(LiveReloadTest, AWeaponSoulDevelopmentSaveKeepsTheExperienceOfTheLiveLevels) {
  // The development reader resets every level's experience; a restart would merge the
  // experience file into the new levels, so a reload of the development file must too.
  ASSERT_EQ(m_collection->WeaponSoulLevel(10002, 1)->experience, 210);
  const auto row = [](int equipmentId, int first) {
    return "name," + std::to_string(equipmentId) + "," + std::to_string(first) + ",5," +
           Cells(60, [first](int level) {
             return std::to_string(first) + "|" + std::to_string(level) + "|3|4";
           });
  };
  WriteCse("Data\\Scp\\WeaponSoulDev.cse",
           Csv({"name,equipid,first,second", "desc", row(10001, 7), row(10002, 8), row(10004, 9)}));
  const ReloadReport report = m_reload->Reload("Data\\Scp\\WeaponSoulDev.cse");
  EXPECT_EQ(report.outcome, ReloadOutcome::kReloaded)
      << (report.findings.empty() ? "" : report.findings[0]);
  struct Case {
    int32_t equipmentId, level, first, value1, experience;
  };
  const Case cases[] = {{10001, 0, 7, 0, 100}, {10002, 1, 8, 1, 210}, {10004, 59, 9, 59, 6020}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equipmentId);
    const WeaponSoulLevelEntry* level = m_collection->WeaponSoulLevel(c.equipmentId, c.level);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->first, c.first);  // the new development file
    EXPECT_EQ(level->values[1], c.value1);
    EXPECT_EQ(level->experience, c.experience);  // the experience file, merged again
  }
  const std::vector<std::string> lines = CLiveReload::TraceLines(report);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("LiveData: Data\\Scp\\WeaponSoulDev.cse reloaded with 4 rows (", 0), 0u)
      << lines[0];
  EXPECT_EQ(lines[1].rfind("LiveData: Data\\Scp\\WeaponSoulExp.cse reloaded with 4 rows (", 0), 0u)
      << lines[1];
  EXPECT_TRUE(Lines().empty()) << Lines()[0];
}

TEST_F(LiveReloadTest, EveryTableThatRegisteredHasAFreshTableOfItsClass) {
  TableServices scratch;
  ASSERT_EQ(m_collection->Registrations().size(), 50u);
  for (const TableServices::Registration& registration : m_collection->Registrations()) {
    EXPECT_NE(m_collection->FreshTableLike(registration.sink, scratch), nullptr) << registration.path;
  }
  TableServices other;
  EXPECT_EQ(m_collection->FreshTableLike(nullptr, other), nullptr);
}

// Windows' other spellings of a registered path: upper case, forward slashes.
std::string Respelled(const char* path, bool upper, bool slashes) {
  std::string text(path);
  for (char& c : text) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (slashes && c == '\\') c = '/';
  }
  return text;
}

TEST_F(LiveReloadTest, EveryRegistrationIsFoundUnderEverySpellingOfItsFile) {
  const CLiveFiles files(*m_collection);
  size_t sinks = 0;
  for (const LiveFile& file : files.All()) sinks += file.sinks.size();
  EXPECT_EQ(sinks, m_collection->Registrations().size());  // each one in exactly one file
  for (const TableServices::Registration& registration : m_collection->Registrations()) {
    for (const std::string& spelling : {Respelled(registration.path, false, false),
                                        Respelled(registration.path, true, false),
                                        Respelled(registration.path, false, true)}) {
      SCOPED_TRACE(spelling);
      const LiveFile* file = files.Find(spelling.c_str());
      ASSERT_NE(file, nullptr);
      EXPECT_NE(std::find(file->sinks.begin(), file->sinks.end(), registration.sink),
                file->sinks.end());
      EXPECT_EQ(file, files.Find(file->path));  // one file, whichever spelling
    }
  }
  struct Case {
    const char* path;
    bool tried;  // some member of the file takes updates
  };
  const Case cases[] = {{"Data\\Scp\\Equipment.cse", false},
                        {"Data\\Scp\\PetTitle.cse", true},
                        {"Data\\Scp\\WeaponSoulExp.cse", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const LiveFile* file = files.Find(c.path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(!file->tried.empty(), c.tried);
  }
  EXPECT_EQ(files.Find("Data\\Scp\\Notes.cse"), nullptr);
  EXPECT_EQ(files.Find("Data\\Scp"), nullptr);
}

TEST_F(LiveReloadTest, AFileNoTableReadsIsLeftAlone) {
  WriteCse("Data\\Scp\\Notes.cse", "a,b\n1,2\n");
  const ReloadReport report = m_reload->Reload("Data\\Scp\\Notes.cse");
  EXPECT_EQ(report.outcome, ReloadOutcome::kNotACollectionFile);
  EXPECT_TRUE(CLiveReload::TraceLines(report).empty());
}

}  // namespace
