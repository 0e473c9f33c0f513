// The table tool as the data build runs it: conversions, checks and what it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "modules/depot/ScriptFile.h"
#include "tablekeep/CseTable.h"
#include "tests/tablekeep/TestFiles.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TablecliTest : public ::testing::Test {
 protected:
  // Runs the tool with arguments; stdout and stderr land in out.txt and err.txt.
  int Run(const std::string& arguments) {
    const std::string command = std::string("\"") + TABLECLI_PATH + "\" " + arguments +
                                " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Exists(const char* name) const { return std::ifstream(name).good(); }
  ScratchDirectory scratch;
};

TEST_F(TablecliTest, ScrambleConvertsUtf8AndEndsEveryLineWithCrLf) {
  // 名称 in UTF-8; the last line has no line end of its own.
  scratch.Write("in.csv", "id,\xE5\x90\x8D\xE7\xA7\xB0\n1,a\r\n2,b");
  ASSERT_EQ(Run("scramble --from-utf8 in.csv out.cse"), 0) << ReadAll("err.txt");
  const std::string text = "id,\xC3\xFB\xB3\xC6\r\n1,a\r\n2,b\r\n";  // 名称 in code page 936
  EXPECT_EQ(ReadAll("out.cse"), ScrambleCse(text));
  ASSERT_EQ(Run("unscramble out.cse back.csv"), 0);
  EXPECT_EQ(ReadAll("back.csv"), text);
  ASSERT_EQ(Run("print out.cse"), 0);
  EXPECT_EQ(ReadAll("out.txt"),
            "separator: comma\nheader (2 cells): id | \xC3\xFB\xB3\xC6\nrows: 2\n[0] 1 | a\n"
            "[1] 2 | b\n");
}

TEST_F(TablecliTest, RawScrambleKeepsTheBytes) {
  scratch.Write("in.csv", "id\n1");
  ASSERT_EQ(Run("scramble --raw in.csv out.cse"), 0);
  EXPECT_EQ(ReadAll("out.cse"), ScrambleCse("id\n1"));
}

TEST_F(TablecliTest, ScrambleRefusesWhatACseCannotHold) {
  const std::string cases[] = {
      "id\n" + std::string(8191, 'x') + "\n",
      Bytes("id\na\0b\n"),
      "id\na\rb\n",
      "",
  };
  for (const std::string& input : cases) {
    scratch.Write("in.csv", input);
    EXPECT_EQ(Run("scramble in.csv out.cse"), 1) << input.size();
    EXPECT_FALSE(Exists("out.cse"));
  }
  scratch.Write("bad.csv", "\xFF\xFE\n");
  EXPECT_EQ(Run("scramble --from-utf8 bad.csv out.cse"), 1) << "not UTF-8";
}

TEST_F(TablecliTest, ResIsCheckedThenScrambledWithTheKey) {
  scratch.Write("ok.scp", "list { item { id = 4 } }\n");
  ASSERT_EQ(Run("res ok.scp ok.res"), 0) << ReadAll("err.txt");
  std::string error;
  depot::CScriptNode* root = depot::LoadScriptFile("ok.res", "wolk", &error);
  ASSERT_NE(root, nullptr) << error;
  int32_t id = 0;
  EXPECT_TRUE(root->Item(0)->Item(0)->GetInt("id", &id, 0));
  EXPECT_EQ(id, 4);
  root->Release();
  ASSERT_EQ(Run("res --key other ok.scp other.res"), 0);
  EXPECT_NE(ReadAll("other.res"), ReadAll("ok.res"));

  scratch.Write("bad.scp", "list {\n  item { id = }\n}\n");
  EXPECT_EQ(Run("res bad.scp bad.res"), 1);
  EXPECT_EQ(ReadAll("err.txt"), "tablecli: bad.scp:2:15: a value expected for 'id'\n");
  EXPECT_FALSE(Exists("bad.res"));
}

TEST_F(TablecliTest, UsageErrorsExitWith2) {
  EXPECT_EQ(Run(""), 2);
  EXPECT_EQ(Run("frobnicate a b"), 2);
  EXPECT_EQ(Run("scramble only-one.csv"), 2);
  EXPECT_EQ(Run("print --nope x.csv"), 2);
  EXPECT_EQ(Run("print missing.csv"), 1);
}

}  // namespace
