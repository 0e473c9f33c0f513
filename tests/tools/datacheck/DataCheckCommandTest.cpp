// The data checker's command line: bad inputs each refused with their own message and exit
// status, the lint over the sample folder (silent) and over a copy with one typo in a table of
// each family (each named), and UTF-8 output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "modules/depot/ScriptScramble.h"
#include "tablekeep/Unscramble.h"
#include "tools/datacheck/DataCheckCommand.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators copy every byte, white space included, which scrambled content needs.
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the next read finds the
  // complete file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Scrambling of the shipped forms; each is its own inverse.
std::string Flip(const fs::path& file, std::string bytes) {
  // Files with other extensions pass through unchanged.
  if (file.extension() == ".cse") {
    tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&bytes[0]),
                            static_cast<uint32_t>(bytes.size()));
  } else if (file.extension() == ".res") {
    depot::ScrambleScript(&bytes[0], bytes.size(), "wolk");
  }
  return bytes;
}

class DataCheckCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name makes the folder its own, so the tests of this fixture do not disturb each
    // other's copies.
    m_folder = fs::temp_directory_path() /
               ("datacheck-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
  }
  // A copy of the sample game's Data in the test's folder.
  void CopySample() {
    // Tests edit and delete only in this copy, so the sample game itself stays as it is. Without
    // the recursive option the subfolders of Data would be left out.
    fs::copy(fs::path(ZO_SAMPLE_GAME) / "Data", m_folder / "Data", fs::copy_options::recursive);
  }
  // Replaces the one occurrence of from by to in the readable text of a shipped file.
  void Edit(const char* file, const std::string& from, const std::string& to) {
    const fs::path path = m_folder / "Data" / file;
    std::string text = Flip(path, ReadAll(path));
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    // A second match would make it unclear which row gets the typo, while the expected lint lines
    // name a particular row and column.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << file << ": " << from;
    text.replace(at, from.size(), to);
    // The replacement can be longer than the original, as "mapid = 3c" is, so the edited text is
    // scrambled anew as a whole at its new length.
    WriteAll(path, Flip(path, text));
  }
  std::string Folder() const { return m_folder.string(); }

  fs::path m_folder;
};

TEST_F(DataCheckCommandTest, BadInputsAreRefusedEachWithItsMessageAndStatus) {
  CopySample();
  fs::create_directories(m_folder / "empty-game");
  // The parent has to exist first, because a recursive copy creates the target Data folder but not
  // the folders above it. The broken games lie beside the good Data folder, so Folder() itself
  // remains a valid argument.
  fs::create_directories(m_folder / "no-title");
  fs::create_directories(m_folder / "empty-title");
  fs::copy(m_folder / "Data", m_folder / "no-title" / "Data", fs::copy_options::recursive);
  fs::remove(m_folder / "no-title" / "Data" / "Scp" / "PetTitle.cse");
  fs::copy(m_folder / "Data", m_folder / "empty-title" / "Data", fs::copy_options::recursive);
  WriteAll(m_folder / "empty-title" / "Data" / "Scp" / "PetTitle.cse", "");
  const std::string missing = (m_folder / "not-there").string();
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;  // expected within standard output ("" : output must be empty)
    std::string err;  // expected within standard error ("" : must be empty)
  };
  // Status 1 stands for a folder that fails the check, 2 for a command line that cannot be taken
  // and 0 for the help text. A missing or empty table is reported on standard output, a folder
  // that cannot be checked at all on standard error.
  const Case cases[] = {
      {{missing}, 1, "", "datacheck: no such folder: " + missing + "\n"},
      {{(m_folder / "empty-game").string()}, 1, "", "holds no Data folder\n"},
      {{(m_folder / "no-title").string()}, 1, "missing file: data\\scp\\PetTitle.cse\n", ""},
      {{(m_folder / "empty-title").string()}, 1, "empty file: data\\scp\\PetTitle.cse\n", ""},
      {{"--help"}, 0, "usage: datacheck [--strict] [--lint] [--utf8] GAMEFOLDER\n", ""},
      {{"--fast", Folder()}, 2, "", "datacheck: unknown option --fast\nusage: datacheck"},
      {{Folder(), missing}, 2, "", "datacheck: only one GAMEFOLDER, got also " + missing},
      {{}, 2, "", "datacheck: no GAMEFOLDER given\nusage: datacheck"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "(no arguments)" : c.args.front());
    const DataCheckOutput output = RunDataCheck(c.args);
    EXPECT_EQ(output.exitCode, c.exitCode);
    // Searching for an empty string succeeds in any text, so an expected silence needs a
    // comparison of its own.
    if (c.out.empty()) {
      EXPECT_EQ(output.out, "");
    } else {
      EXPECT_NE(output.out.find(c.out), std::string::npos) << output.out;
    }
    if (c.err.empty()) {
      EXPECT_EQ(output.err, "");
    } else {
      EXPECT_NE(output.err.find(c.err), std::string::npos) << output.err;
    }
  }
}

TEST_F(DataCheckCommandTest, TheLintIsSilentOverTheSampleFolder) {
  const DataCheckOutput output = RunDataCheck({"--lint", ZO_SAMPLE_GAME});
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(output.out, "");
  EXPECT_EQ(output.err, "");
}

TEST_F(DataCheckCommandTest, TheLintNamesOneTypoInATableOfEachFamily) {
  CopySample();
  struct Typo {
    const char* file;
    std::string from, to;
    std::string named;  // the lint line's content after "lint: "
  };
  const Typo typos[] = {
      {"Scp/PetTitle.cse", "\r\n3,", "\r\nx,",
       "data\\scp\\PetTitle.cse row 3 (line 5) column id: \"x\" is not a number, read as 0"},
      {"Scp/Equipment.cse", ",1800,450,", ",18O0,450,",
       "Data\\Scp\\Equipment.cse row 2 (line 4) column buyprice: \"18O0\" is not a number, read as 18"},
      {"Scp/monster.cse", ",1002,8,903,", ",1002,8,9o3,", "column hp: \"9o3\""},
      {"Scp/actorexp.cse", ",2,500\r\n", ",2,5OO\r\n", "column exp: \"5OO\" is not a number, read as 5"},
      {"Scp/WQTrade.cse", "7003,2,", "7003,2z,", "column category: \"2z\""},
      {"Scp/WeaponSoulExp.cse", ",10002,110,210,", ",10002,110,2l0,", "\"2l0\" is not a number, read as 2"},
      {"Scp/FragmentExchange.cse", ",7501,20001,", ",7501,2000l,", "\"2000l\""},
      {"Scp/NewDemonInfo.cse", "\r\n2,20,400,", "\r\n2,20,4OO,", "\"4OO\" is not a number, read as 4"},
      {"Scp/MSUpgrade.cse", "\r\n0,2,60001,2,4,", "\r\n0,2,60001,2,4q,",
       "Data\\scp\\MSUpgrade.cse row 2 (line 4) column v1: \"4q\" is not a number, read as 4"},
      {"Scp/WorkSkillScp/EquipDiamond.cse", ",101,5,10,", ",101,5,1O,", "column v1: \"1O\""},
      {"Scp/mapinfor.res", "mapid = 3\n", "mapid = 3c\n", "column mapid: \"3c\""},
      {"Scp/secret.res", "secretid = 2\n", "secretid = 2b\n",
       "Data\\Scp\\secret.res item 1 column secretid: \"2b\" is not a number, read as 0"},
  };
  // All typos go into one copy and are looked for in one run, so a finding in one table must not
  // keep the lint from reaching the others.
  for (const Typo& typo : typos) Edit(typo.file, typo.from, typo.to);
  const DataCheckOutput output = RunDataCheck({"--lint", Folder()});
  // Findings of the lint alone are enough for status 1.
  EXPECT_EQ(output.exitCode, 1);
  for (const Typo& typo : typos) {
    EXPECT_NE(output.out.find(typo.named), std::string::npos) << typo.file << "\n" << output.out;
  }
}

TEST_F(DataCheckCommandTest, Utf8TurnsTheTablesCodePageLinesIntoUtf8) {
  CopySample();
  // A missing table makes the checker print a line with Chinese text around the path, which is
  // what the two runs are compared on.
  fs::remove(m_folder / "Data" / "Scp" / "PetTitle.cse");
  const DataCheckOutput plain = RunDataCheck({Folder()});
  const DataCheckOutput utf8 = RunDataCheck({"--utf8", Folder()});
  const std::string line = "data\\scp\\PetTitle.cse";
  // "加载%s脚本不成功！" in code page 936 and in UTF-8.
  EXPECT_NE(plain.out.find("\xBC\xD3\xD4\xD8" + line), std::string::npos) << plain.out;
  // The path is plain ASCII and therefore the same bytes in both outputs; only the text around it
  // changes.
  EXPECT_NE(utf8.out.find("\xE5\x8A\xA0\xE8\xBD\xBD" + line + "\xE8\x84\x9A\xE6\x9C\xAC"),
            std::string::npos)
      << utf8.out;
  // Converting the output does not alter the verdict: the missing file still gives status 1.
  EXPECT_EQ(utf8.exitCode, 1);
}

}  // namespace
