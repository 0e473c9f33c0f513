// The in-place line cut against the byte-by-byte rule on lines of every length around the
// scan's 64-byte blocks: the same cells, and nothing written past the content's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tablekeep/SplitLine.h"
#include "tests/tablekeep/LineModel.h"

namespace {

constexpr unsigned char kGuard = 0xA5;

std::string RandomLine(std::mt19937& random, size_t length, char separator) {
  static const char kBytes[] = {'a', '7', ',', ' ', '\t', '\r', '\n', '\0', '\xD6', '\xA5'};
  std::string line;
  for (size_t i = 0; i < length; ++i) {
    const uint32_t r = random() % 64;
    line += r < 24 ? separator : r < 40 ? 'x' : kBytes[r % sizeof kBytes];
  }
  return line;
}

// Cuts line with the library in a buffer of guard bytes and compares with the model.
void Check(const std::string& line, char separator) {
  std::vector<char> buffer(line.size() + 1 + tablekeep::kScanPadding + 16, static_cast<char>(kGuard));
  std::copy(line.begin(), line.end(), buffer.begin());
  tablekeep::LineSpan span;
  span.start = buffer.data();
  span.length = static_cast<int32_t>(line.size());
  std::vector<TableValue> cells(tablekeep::kMaxCells);
  const int32_t count = tablekeep::SplitLine(span, separator, separator == ',', cells.data());

  std::string model = line;
  const std::vector<std::string> expected = ModelSplit(&model[0], separator);
  ASSERT_EQ(count, static_cast<int32_t>(expected.size())) << "[" << line << "]";
  for (int32_t i = 0; i < count; ++i) {
    ASSERT_EQ(cells[i].tag, kTableText);
    ASSERT_EQ(std::string(cells[i].payload.text), expected[i]) << "cell " << i << " [" << line << "]";
  }
  // Nothing after the content's end changes: there the next line may begin.
  const size_t contentEnd = std::min(line.find_first_of(std::string("\r\n\0", 3)), line.size());
  for (size_t i = contentEnd + 1; i < buffer.size(); ++i) {
    const char original = i < line.size() ? line[i] : static_cast<char>(kGuard);
    ASSERT_EQ(buffer[i], original) << "byte " << i << " past the content [" << line << "]";
  }
}

TEST(SplitLine, MatchesTheByteRuleAtEveryLengthAroundTheBlocks) {
  std::mt19937 random(1024);
  for (char separator : {',', ' '}) {
    for (size_t length = 0; length <= 200; ++length) {
      for (int repeat = 0; repeat < 20; ++repeat) Check(RandomLine(random, length, separator), separator);
    }
  }
}

TEST(SplitLine, MatchesTheByteRuleAtTheCellLimit) {
  std::mt19937 random(7);
  for (char separator : {',', ' '}) {
    for (int repeat = 0; repeat < 300; ++repeat) {
      // Cells of 0 to 2 bytes, so that the limit falls at every place in a block.
      std::string line;
      while (line.size() < 2100 + random() % 1500) line += random() % 2 ? 'v' : separator;
      line += RandomLine(random, random() % 4, separator);
      Check(line, separator);
    }
  }
}

TEST(SplitLine, LineWithoutEndOfItsOwnEndsOnTheByteAfterIt) {
  for (const char* line : {"", "a", "a,b", ",", "abc,def,ghi,jkl,mno,pqr,stu,vwx,yz0,123,456,789,abc,def,ghi,jk"}) {
    Check(line, ',');
    Check(line, ' ');
  }
}

}  // namespace
