// The whole-file read: a file's bytes as they are, and nothing for a file that is missing,
// empty or larger than the limit (sparse files, so the large ones take no disk).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/WholeFile.h"
#include "tests/support/ScratchFile.h"

namespace {

using testsupport::ScratchFile;

TEST(WholeFile, ReadsTheBytesOfAFileAsTheyAre) {
  const std::string bytes("BM\0\x01\xFFtail", 9);
  const ScratchFile file("whole_small.bin", bytes, bytes.size());
  ASSERT_TRUE(file.Made());
  const std::vector<char> read = ReadWholeFile("whole_small.bin");
  EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
  const std::vector<uint8_t> unsignedRead = ReadWholeFile<uint8_t>("whole_small.bin");
  ASSERT_EQ(unsignedRead.size(), bytes.size());
  EXPECT_EQ(unsignedRead[4], 0xFF);
}

TEST(WholeFile, GivesNothingForMissingEmptyAndOversizeFiles) {
  struct Case {
    const char* name;
    uint64_t size;  // 0: an empty file; UINT64_MAX: no file at all
  };
  const Case cases[] = {
      {"whole_missing.bin", UINT64_MAX},
      {"whole_empty.bin", 0},
      {"whole_over_limit.bin", kWholeFileLimit + 1},
      {"whole_3gb.bin", uint64_t{3} << 30},
      {"whole_over_4gb.bin", (uint64_t{4} << 30) + 16},  // its low 32 bits alone look small
  };
  for (const Case& c : cases) {
    std::unique_ptr<ScratchFile> file;
    if (c.size != UINT64_MAX) {
      file = std::make_unique<ScratchFile>(c.name, std::string(), c.size);
      ASSERT_TRUE(file->Made()) << c.name;
    }
    EXPECT_TRUE(ReadWholeFile(c.name).empty()) << c.name;
  }
}

TEST(WholeFile, ReadsAFileOfExactlyTheLimit) {
  const ScratchFile file("whole_at_limit.bin", "head", kWholeFileLimit);
  ASSERT_TRUE(file.Made());
  const std::vector<char> read = ReadWholeFile("whole_at_limit.bin");
  ASSERT_EQ(read.size(), kWholeFileLimit);
  EXPECT_EQ(std::string(read.begin(), read.begin() + 4), "head");
  EXPECT_EQ(read.back(), '\0');
}

}  // namespace
