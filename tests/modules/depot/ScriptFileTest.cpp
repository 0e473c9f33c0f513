// Reading script files: plain .scp, .res scrambled with the key, and files that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "modules/depot/ScriptFile.h"
#include "modules/depot/ScriptScramble.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own, named after the test, so files of the same name do not
// meet; TearDown removes it with everything in it.
class ScriptFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("depot_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream is closed when its statement ends, so the file is complete before the
  // path is returned. Binary mode writes the bytes unchanged, which scrambled text depends on.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path dir;
};

const char kScript[] = "list { item { id = 3; name = \"three\" } }\n";

TEST_F(ScriptFileTest, ResIsTheScriptScrambledWithTheKey) {
  std::string scrambled = kScript;
  depot::ScrambleScript(&scrambled[0], scrambled.size(), "wolk");
  EXPECT_NE(scrambled, kScript);
  // Byte i is combined with key letter i mod 4: byte 0 with 'w', and byte 5, the first brace, with
  // 'o'.
  EXPECT_EQ(scrambled[0], static_cast<char>('l' ^ 'w'));
  EXPECT_EQ(scrambled[5], static_cast<char>('{' ^ 'o'));
  const std::string path = Write("a.res", scrambled);
  std::string error;
  depot::CScriptNode* root = depot::LoadScriptFile(path.c_str(), "wolk", &error);
  ASSERT_NE(root, nullptr) << error;
  int32_t id = 0;
  EXPECT_TRUE(root->Item(0)->Item(0)->GetInt("id", &id, 0));
  EXPECT_EQ(id, 3);
  root->Release();
  // Only the first key letter is wrong, yet every fourth byte comes out changed by 'w' ^ 'b' =
  // 0x15. The second '{', at byte 12, turns into 'n', so a node name is left without its brace and
  // parsing fails.
  EXPECT_EQ(depot::LoadScriptFile(path.c_str(), "bolk", &error), nullptr) << "wrong key";
  // Unscrambled, the file starts with 'l' ^ 'w' = 0x1B, a control byte the grammar refuses.
  EXPECT_EQ(depot::LoadScriptFile(path.c_str(), nullptr, &error), nullptr) << "no key";
}

TEST_F(ScriptFileTest, ScpIsReadPlainAndAnEmptyKeyChangesNothing) {
  const std::string path = Write("a.scp", kScript);
  // The cast gives both list elements the type const char*; a bare nullptr beside a literal would
  // leave the list's type undeducible.
  for (const char* key : {static_cast<const char*>(nullptr), ""}) {
    std::string error;
    depot::CScriptNode* root = depot::LoadScriptFile(path.c_str(), key, &error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_STREQ(root->Item(0)->Item(0)->GetText("name"), "three");
    root->Release();
  }
}

TEST_F(ScriptFileTest, UnreadableFilesFailWithTheirName) {
  std::string error;
  const std::string missing = (dir / "missing.scp").string();
  EXPECT_EQ(depot::LoadScriptFile(missing.c_str(), nullptr, &error), nullptr);
  EXPECT_EQ(error, missing + ": cannot open the file");
  EXPECT_EQ(depot::LoadScriptFile(nullptr, nullptr, &error), nullptr);
  const std::string bad = Write("bad.scp", "a {\n");
  EXPECT_EQ(depot::LoadScriptFile(bad.c_str(), nullptr, &error), nullptr);
  EXPECT_EQ(error, bad + ":2:1: end of file inside 'a': '}' expected");
  const std::string empty = Write("empty.scp", "");
  // The error pointer may be null when the load succeeds. An empty file is a success: a root
  // without children, not a null result.
  depot::CScriptNode* root = depot::LoadScriptFile(empty.c_str(), nullptr, nullptr);
  ASSERT_NE(root, nullptr) << "an empty script is an empty tree";
  EXPECT_EQ(root->Count(), 0);
  root->Release();
}

}  // namespace
