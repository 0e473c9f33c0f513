// Files and arguments that must fail cleanly: false or the shared empty value, never a crash
// (the native run adds AddressSanitizer's leak check).
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/Platform.h"
#include "tests/tablekeep/TablekeepFixture.h"

namespace {

// Gives the loader and the manager input that cannot make a proper table: missing and empty files,
// folders, random bytes, cut files, overlong paths and null pointers. The file tests write through
// scratch and read back with LoadRows, while the last two tests call the manager directly with a
// CallbackSink whose counters must stay at zero. The random tests use fixed seeds, so a failure
// repeats with the same bytes.
class BadInputTest : public TablekeepFixture {};

TEST_F(BadInputTest, MissingEmptyAndDirectoryFilesFail) {
  scratch.Write("empty.csv", "");
  scratch.Write("empty.cse", "");
  // A folder with a table's ending gets past the check of the ending, so it is the reading that
  // has to fail.
  std::filesystem::create_directories(scratch.Path() / "folder.csv");
  std::filesystem::create_directories(scratch.Path() / "folder.cse");
  Rows rows;
  for (const char* path : {"missing.csv", "missing.cse", "empty.csv", "empty.cse", "folder.csv",
                           "folder.cse", "nodir/x.csv"}) {
    EXPECT_FALSE(LoadRows(path, &rows)) << path;
  }
}

// A CSE file loads only when its first line is ended. A lone CR is enough, even with no header
// text before it, while eight bytes without a break fail.
TEST_F(BadInputTest, TinyCseFilesLoadOnlyWithAHeaderLine) {
  struct Case {
    std::string text;
    bool loads;
  };
  const Case cases[] = {
      {"a", false},         {"\r\n", true},        {"a\r\n", true},     {"ab\r\n", true},
      {"abc\r\n", true},    {"abcd\r\n", true},    {"abcde\r\n", true}, {"abcdef\r\n", true},
      {"abcdefgh", false},  {"\r", true},          {"ab\r", true},      {"a\rb", true},
  };
  for (const Case& c : cases) {
    scratch.Write("tiny.cse", ScrambleCse(c.text));
    Rows rows{{"stale"}};
    EXPECT_EQ(LoadRows("tiny.cse", &rows), c.loads) << c.text.size() << " bytes";
  }
  // 64 random files of each length from 1 to 8, stored without scrambling.
  std::mt19937 random(7);
  for (int length = 1; length <= 8; ++length) {
    for (int trial = 0; trial < 64; ++trial) {
      std::string bytes(length, '\0');
      for (char& b : bytes) b = static_cast<char>(random());
      scratch.Write("tiny.cse", bytes);
      Rows rows;
      LoadRows("tiny.cse", &rows);  // any result, no fault
      // The header line takes at least one byte, and rows need a cell byte each and a break
      // between them: 1 + 2 + 2 + 2 + 1 = 8 bytes gives four rows at most.
      EXPECT_LE(rows.size(), 4u);
    }
  }
}

TEST_F(BadInputTest, BinaryFilesLoadOrFailWithinTheLimits) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 40; ++trial) {
    std::string bytes(1 + random() % 20000, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    for (const char* name : {"bin.csv", "bin.cse"}) {
      scratch.Write(name, bytes);
      Rows rows;
      // Refusing the file is a valid result; only a table that loaded is held to the limits.
      if (!LoadRows(name, &rows)) continue;
      for (const Cells& row : rows) {
        EXPECT_GE(row.size(), 1u);
        // A line is cut off at its 1024th cell, however many separators follow.
        EXPECT_LE(row.size(), 1024u);
      }
    }
  }
}

TEST_F(BadInputTest, TruncatedFilesKeepTheirCompleteLines) {
  const std::string text = "id,name\r\n1,alpha\r\n2,beta\r\n";
  const std::string scrambledWhole = ScrambleCse(text);
  Rows rows;
  // A cut CSE file is unscrambled with the key of its new length: its text is garbage.
  scratch.Write("cut.cse", scrambledWhole.substr(0, text.size() - 4));
  LoadRows("cut.cse", &rows);
  // The 26 bytes less 4 end in "2,be" with no line break. CSE drops such an unfinished line, so
  // only the row of alpha is left, while the CSV load below keeps it as a row.
  scratch.Write("cut.cse", ScrambleCse(text.substr(0, text.size() - 4)));
  ASSERT_TRUE(LoadRows("cut.cse", &rows));
  EXPECT_EQ(rows, (Rows{{"1", "alpha"}}));
  scratch.Write("cut.csv", text.substr(0, text.size() - 4));
  ASSERT_TRUE(LoadRows("cut.csv", &rows));
  EXPECT_EQ(rows, (Rows{{"1", "alpha"}, {"2", "be"}}));
}

#ifdef _WIN32
// A real table at a drive path of 259 characters, the longest the platform opens and the
// longest path key, loads with its rows.
TEST_F(BadInputTest, TableAtTheLongestPathLoads) {
  char directory[260];
  ASSERT_TRUE(platform::CurrentDirectory(directory, sizeof directory));
  ASSERT_EQ(directory[1], ':');
  // The folder comes to 201 characters whatever the current directory's length, provided that is
  // at most 200. The file part adds a backslash, 259 - 201 - 5 = 53 letters and ".csv", which
  // makes 259.
  const std::string folder =
      std::string(directory) + "\\" + std::string(200 - std::strlen(directory), 'd');
  ASSERT_NE(CreateDirectoryA(folder.c_str(), nullptr), 0);
  const std::string path = folder + "\\" + std::string(259 - folder.size() - 5, 'f') + ".csv";
  ASSERT_EQ(path.size(), 259u);
  {
    // The inner block closes the file, so its text is written out before the load opens it.
    std::ofstream file(path, std::ios::binary);
    file << "id,name\n7,long\n";
  }
  ASSERT_TRUE(std::filesystem::exists(path));
  Rows rows;
  ASSERT_TRUE(LoadRows(path, &rows));
  EXPECT_EQ(rows, (Rows{{"7", "long"}}));
}
#endif

TEST_F(BadInputTest, OverlongPathsFail) {
  CallbackSink sink;
  for (size_t length : {260u, 300u, 5000u}) {
    // Both spellings come to exactly length characters: the ending takes 4, and the drive prefix
    // another 3. 260 is the first length past the longest that loads.
    const std::string path = std::string(length - 4, 'q') + ".csv";
    EXPECT_EQ(manager->Load(path.c_str(), &sink), 0) << length;
    EXPECT_EQ(manager->Update(path.c_str()), 0) << length;
    manager->RemoveSink(path.c_str(), &sink);
    const std::string drive = "C:\\" + std::string(length - 7, 'd') + ".cse";
    EXPECT_EQ(manager->Load(drive.c_str(), &sink), 0) << length;
    manager->RemoveSink(drive.c_str(), &sink);
  }
  EXPECT_EQ(sink.loads + sink.updates, 0);
}

TEST_F(BadInputTest, NullArgumentsAreRefused) {
  CallbackSink sink;
  scratch.Write("t.csv", "id,v\n1,a\n");
  EXPECT_EQ(manager->Load(nullptr, &sink), 0);
  EXPECT_EQ(manager->Load("t.csv", nullptr), 0);
  EXPECT_EQ(manager->Update(nullptr), 0);
  // These calls return nothing to check; they only have to come back without a fault.
  manager->AddSink(nullptr, &sink);
  manager->RemoveSink(nullptr, &sink);
  manager->RemoveSink("t.csv", nullptr);
  manager->RemoveSink("never.csv", &sink);
  EXPECT_EQ(manager->Update("t.csv"), 0) << "Load with a null sink registered nothing";
  // Storing null still creates the entry for t.csv, so Update now finds a list, skips the null and
  // succeeds.
  manager->AddSink("t.csv", nullptr);
  EXPECT_NE(manager->Update("t.csv"), 0) << "a list holding only null";
  EXPECT_EQ(sink.loads + sink.updates, 0);
}

}  // namespace
