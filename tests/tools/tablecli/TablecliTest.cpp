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

// Binary mode keeps CR LF pairs and NUL bytes as they are on disk. A file that cannot be opened
// reads as an empty string, so a test that a file is absent needs Exists instead.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TablecliTest : public ::testing::Test {
 protected:
  // Runs the tool with arguments; stdout and stderr land in out.txt and err.txt.
  int Run(const std::string& arguments) {
    // The quotes let the tool's path hold spaces; the arguments go to the shell as they are and
    // are split there. The next run overwrites both output files, so a test reads them before it
    // calls Run again.
    const std::string command = std::string("\"") + TABLECLI_PATH + "\" " + arguments +
                                " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    // A tool ended by a signal gives -1, which equals none of the exit codes the tests expect (0,
    // 1 and 2), so a crash cannot pass for a refusal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Exists(const char* name) const { return std::ifstream(name).good(); }
  ScratchDirectory scratch;
};

// The three input lines end in three ways, LF, CR LF and nothing, and each must come out with CR
// LF.
TEST_F(TablecliTest, ScrambleConvertsUtf8AndEndsEveryLineWithCrLf) {
  // 名称 in UTF-8; the last line has no line end of its own.
  scratch.Write("in.csv", "id,\xE5\x90\x8D\xE7\xA7\xB0\n1,a\r\n2,b");
  ASSERT_EQ(Run("scramble --from-utf8 in.csv out.cse"), 0) << ReadAll("err.txt");
  const std::string text = "id,\xC3\xFB\xB3\xC6\r\n1,a\r\n2,b\r\n";  // 名称 in code page 936
  EXPECT_EQ(ReadAll("out.cse"), ScrambleCse(text));
  // Without --to-utf8 the text stays in code page 936, so back.csv equals the converted text and
  // not in.csv.
  ASSERT_EQ(Run("unscramble out.cse back.csv"), 0);
  EXPECT_EQ(ReadAll("back.csv"), text);
  ASSERT_EQ(Run("print out.cse"), 0);
  // The header is not counted as a row: three lines of text give "rows: 2", numbered from 0.
  EXPECT_EQ(ReadAll("out.txt"),
            "separator: comma\nheader (2 cells): id | \xC3\xFB\xB3\xC6\nrows: 2\n[0] 1 | a\n"
            "[1] 2 | b\n");
}

TEST_F(TablecliTest, RawScrambleKeepsTheBytes) {
  // A bare LF and a missing last line end are what the conversion above turns into CR LF; equal
  // bytes here show that --raw leaves both alone.
  scratch.Write("in.csv", "id\n1");
  ASSERT_EQ(Run("scramble --raw in.csv out.cse"), 0);
  EXPECT_EQ(ReadAll("out.cse"), ScrambleCse("id\n1"));
}

TEST_F(TablecliTest, ScrambleRefusesWhatACseCannotHold) {
  // A line of 8191 characters, a NUL, a CR with no LF after it, and an empty file. The NUL case
  // goes through Bytes because a std::string made from a bare literal ends at its first NUL.
  const std::string cases[] = {
      "id\n" + std::string(8191, 'x') + "\n",
      Bytes("id\na\0b\n"),
      "id\na\rb\n",
      "",
  };
  for (const std::string& input : cases) {
    scratch.Write("in.csv", input);
    EXPECT_EQ(Run("scramble in.csv out.cse"), 1) << input.size();
    // No run in this test succeeds, so an out.cse found here would have been left by a refused
    // input.
    EXPECT_FALSE(Exists("out.cse"));
  }
  scratch.Write("bad.csv", "\xFF\xFE\n");
  EXPECT_EQ(Run("scramble --from-utf8 bad.csv out.cse"), 1) << "not UTF-8";
}

TEST_F(TablecliTest, ResIsCheckedThenScrambledWithTheKey) {
  scratch.Write("ok.scp", "list { item { id = 4 } }\n");
  ASSERT_EQ(Run("res ok.scp ok.res"), 0) << ReadAll("err.txt");
  std::string error;
  // The tool ran without --key, and the loader reads the result with "wolk", so that is the key
  // the tool uses by default.
  depot::CScriptNode* root = depot::LoadScriptFile("ok.res", "wolk", &error);
  ASSERT_NE(root, nullptr) << error;
  int32_t id = 0;
  // The first Item(0) gives list and the second gives item, whose id was written as 4.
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

// What the designer's edit loop does: a CSE to UTF-8 text, edited, and back to the same bytes.
TEST_F(TablecliTest, UnscrambleToUtf8GivesTheTextThatScramblesBack) {
  const std::string utf8 = "id,\xE5\x90\x8D\xE7\xA7\xB0\r\n58,\xE7\x9F\xB3\r\n";  // 名称, 石
  scratch.Write("source.csv", utf8);
  ASSERT_EQ(Run("scramble --from-utf8 source.csv game.cse"), 0) << ReadAll("err.txt");
  ASSERT_EQ(Run("unscramble --to-utf8 game.cse edit.csv"), 0) << ReadAll("err.txt");
  EXPECT_EQ(ReadAll("edit.csv"), utf8);
  ASSERT_EQ(Run("scramble --from-utf8 edit.csv again.cse"), 0) << ReadAll("err.txt");
  // Equal bytes show that the way through UTF-8 and back loses neither characters nor line ends.
  EXPECT_EQ(ReadAll("again.cse"), ReadAll("game.cse"));
  ASSERT_EQ(Run("unscramble game.cse plain.csv"), 0);
  EXPECT_EQ(ReadAll("plain.csv"), "id,\xC3\xFB\xB3\xC6\r\n58,\xCA\xAF\r\n");
}

// Code page 936 bytes that also read as UTF-8 (C3 A9) pass when declared; raw bytes unscramble
// unchecked.
TEST_F(TablecliTest, DeclaredCodePageAndRawBytesPassTheChecks) {
  scratch.Write("gbk.csv", "id,\xC3\xA9\n");
  // C3 A9 is one letter in UTF-8 and one two-byte character in code page 936. The bytes cannot
  // settle which is meant, so the tool refuses until an option says.
  EXPECT_EQ(Run("scramble gbk.csv refused.cse"), 1);
  ASSERT_EQ(Run("scramble --cp936 gbk.csv gbk.cse"), 0) << ReadAll("err.txt");
  // --cp936 declares the encoding and nothing more: the LF still becomes CR LF, unlike with --raw.
  EXPECT_EQ(ReadAll("gbk.cse"), ScrambleCse("id,\xC3\xA9\r\n"));

  scratch.Write("open.cse", ScrambleCse("id\n1"));
  EXPECT_EQ(Run("unscramble open.cse checked.csv"), 1);
  ASSERT_EQ(Run("unscramble --raw open.cse raw.csv"), 0) << ReadAll("err.txt");
  EXPECT_EQ(ReadAll("raw.csv"), "id\n1");
}

// Every input the tool cannot have been meant to take: refused with its message, exit 1, and no
// output file left behind.
TEST_F(TablecliTest, RefusesWhatItCannotHaveBeenGiven) {
  const std::string table = "no,kind\r\n41,gem\r\n52,ore\r\n";
  const std::string cut = ScrambleCse(table).substr(0, table.size() - 2);
  scratch.Write("cut.cse", cut);
  scratch.Write("plain.cse", "id,name\r\n3,ash\r\n");
  scratch.Write("utf8.csv", "id,name\n7,\xE5\x90\x8D\xE7\xA7\xB0\n");
  scratch.Write("utf8.scp", "name = \"\xE7\x9F\xB3\"\n");
  scratch.Write("badutf8.csv", "id\n1\n\xFF\n");
  // Valid UTF-8 for a character that code page 936 lacks, whereas the FF in badutf8.csv is no
  // UTF-8 at all. Both lead to the same message.
  scratch.Write("nogbk.csv", "id\n\xF0\x9F\x98\x80\n");
  scratch.Write("nul.csv", Bytes("id\nab\n9\0\n"));
  scratch.Write("badgbk.cse", ScrambleCse("id\r\nok\r\n\x80\xFF\r\n"));
  scratch.Write("ore.scp", "ore = 6\n");
  ASSERT_EQ(Run("res ore.scp ore.res"), 0);

  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"print cut.cse",
       "tablecli: cut.cse: does not unscramble to table text (line 1: a CR without its LF): cut "
       "short, or not a CSE file\n"},
      {"unscramble cut.cse out.csv",
       "tablecli: cut.cse: does not unscramble to table text (line 1: a CR without its LF): cut "
       "short, or not a CSE file\n"},
      {"print plain.cse",
       "tablecli: plain.cse: holds plain text, not a scrambled table: name it .csv, or make the "
       "CSE with tablecli scramble\n"},
      {"unscramble --to-utf8 plain.cse out.csv",
       "tablecli: plain.cse: holds plain text, not a scrambled table: name it .csv, or make the "
       "CSE with tablecli scramble\n"},
      {"unscramble badgbk.cse out.csv",
       "tablecli: badgbk.cse: does not unscramble to table text (line 3: not valid code page 936 "
       "text): cut short, or not a CSE file\n"},
      {"unscramble --raw --to-utf8 badgbk.cse out.csv",
       "tablecli: badgbk.cse: line 3: not valid code page 936 text\n"},
      {"scramble utf8.csv out.cse",
       "tablecli: utf8.csv: line 2 is UTF-8 text, which the game would show wrongly (it reads "
       "code page 936): add --from-utf8, or --cp936 if these bytes are code page 936 already\n"},
      {"res utf8.scp out.res",
       "tablecli: utf8.scp: line 1 is UTF-8 text, which the game would show wrongly (it reads "
       "code page 936): add --from-utf8, or --cp936 if these bytes are code page 936 already\n"},
      {"scramble --from-utf8 badutf8.csv out.cse",
       "tablecli: badutf8.csv: line 3: not UTF-8, or a character code page 936 cannot hold\n"},
      {"scramble --from-utf8 nogbk.csv out.cse",
       "tablecli: nogbk.csv: line 2: not UTF-8, or a character code page 936 cannot hold\n"},
      {"scramble nul.csv out.cse", "tablecli: nul.csv: line 3: NUL or lone CR\n"},
      {"print --key wrong ore.res",
       "tablecli: ore.res:1:1: unexpected control byte 0x0E (a .res file opens with its key: is "
       "--key right?)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.arguments), 1) << c.arguments;
    EXPECT_EQ(ReadAll("err.txt"), c.message) << c.arguments;
    EXPECT_EQ(ReadAll("out.txt"), "") << c.arguments;
    // The cases share one directory, so an output left behind by one would also fail those after
    // it.
    EXPECT_FALSE(Exists("out.csv") || Exists("out.cse") || Exists("out.res")) << c.arguments;
  }
}

// Exit code 2 means the command line itself is wrong; 1 means it was understood but the file could
// not be used, as with missing.csv at the end.
TEST_F(TablecliTest, UsageErrorsExitWith2) {
  EXPECT_EQ(Run(""), 2);
  EXPECT_EQ(Run("frobnicate a b"), 2);
  EXPECT_EQ(Run("scramble only-one.csv"), 2);
  EXPECT_EQ(Run("print --nope x.csv"), 2);
  // An option of another command, or two that contradict each other.
  scratch.Write("in.csv", "id\n");
  scratch.Write("in.cse", ScrambleCse("id\r\n"));
  const char* misplaced[] = {"unscramble --key k in.cse out.csv", "print --to-utf8 in.cse",
                             "scramble --utf8 in.csv out.cse", "scp --raw in.csv out.scp",
                             "scramble --from-utf8 --cp936 in.csv out.cse"};
  for (const char* arguments : misplaced) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    // rfind from position 0 can match only at the start, so this asks whether the message begins
    // with the usage.
    EXPECT_EQ(ReadAll("err.txt").rfind("usage: tablecli", 0), 0u) << arguments;
  }
  EXPECT_EQ(Run("print missing.csv"), 1);
}

}  // namespace
