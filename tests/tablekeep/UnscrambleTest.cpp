// The in-place transform on whole and partial 8-byte groups, against a byte-wise reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tablekeep/CseText.h"
#include "tablekeep/Unscramble.h"
#include "tests/tablekeep/TestFiles.h"

namespace {

TEST(Unscramble, MatchesTheByteWiseKeyStreamForEveryGroupRemainder) {
  // Lengths 0 to 41 run from no whole 8-byte group to five, with every remainder from 0 to 7.
  for (uint32_t n = 0; n <= 41; ++n) {
    std::vector<uint8_t> buffer(n + 16, 0xA5);
    for (uint32_t i = 0; i < n; ++i) buffer[i] = static_cast<uint8_t>(i * 37);
    tablekeep::Unscramble(buffer.data(), n);
    // The key is the complement of n itself. For n = 5 it is 0xFFFFFFFA, so byte 0 becomes 0x00 ^
    // 0xFA = 0xFA and byte 1 becomes 0x25 ^ 0xFF = 0xDA.
    const uint32_t key = ~n;
    for (uint32_t i = 0; i < n; ++i) {
      ASSERT_EQ(buffer[i], static_cast<uint8_t>((i * 37) ^ (key >> (8 * (i % 4))))) << n << "/" << i;
    }
    for (uint32_t i = n; i < n + 16; ++i) ASSERT_EQ(buffer[i], 0xA5) << "past n untouched";
  }
}

TEST(Unscramble, ScrambleTextIsItsOwnInverse) {
  std::string text = "id,name\r\n1,a\r\n";
  const std::string original = text;
  auto* bytes = reinterpret_cast<uint8_t*>(&text[0]);
  tablekeep::ScrambleText(bytes, static_cast<uint32_t>(text.size()));
  EXPECT_EQ(text, ScrambleCse(original));
  // The key depends only on the length, which scrambling leaves alone, so a second XOR with the
  // same bytes cancels the first.
  tablekeep::ScrambleText(bytes, static_cast<uint32_t>(text.size()));
  EXPECT_EQ(text, original);
}

// The library's scrambler: the key comes from the text's length, so the same first bytes
// scramble differently in texts of other lengths.
TEST(Unscramble, KeyStreamDependsOnTheTextLength) {
  struct Case {
    std::string text;
    std::string scrambled;
  };
  // Three bytes give the key ~(3 + 3) = 0xFFFFFFF9 and 'a' becomes 0x61 ^ 0xF9 = 0x98; four bytes
  // give a low key byte of 0xF8 and 0x99. In the seven-byte text 'c' sits at index 4, where the
  // key starts over with 0xF5, giving 0x96.
  const Case cases[] = {{"a\r\n", "\x98\xF2\xF5"},
                        {"ab\r\n", "\x99\x9D\xF2\xF5"},
                        {"ab\r\nc\r\n", "\x94\x9D\xF2\xF5\x96\xF2\xF5"}};
  for (const Case& c : cases) {
    std::string text = c.text;
    auto* bytes = reinterpret_cast<uint8_t*>(&text[0]);
    tablekeep::ScrambleText(bytes, static_cast<uint32_t>(text.size()));
    EXPECT_EQ(text, c.scrambled) << c.text.size() << " bytes";
  }
}

TEST(CseText, OverlongLineIsReportedThenReadsAsAnEmptyLine) {
  const std::string file = ScrambleCse("abcdef\r\nxy\r\n");
  tablekeep::CCseText text;
  ASSERT_TRUE(text.OpenMemory(reinterpret_cast<const uint8_t*>(file.data()),
                              static_cast<uint32_t>(file.size())));
  tablekeep::LineSpan line;
  using Result = tablekeep::CCseText::LineResult;
  EXPECT_EQ(text.NextLine(7, &line), Result::kTooLong);  // 6 bytes + LF + NUL do not fit in 7
  // The long line is skipped only up to its CR, so this call finds nothing before that CR and
  // returns an empty line; xy comes with the third call.
  ASSERT_EQ(text.NextLine(7, &line), Result::kLine);
  EXPECT_EQ(std::string(line.start, line.length), "");
  ASSERT_EQ(text.NextLine(7, &line), Result::kLine);
  EXPECT_EQ(std::string(line.start, line.length + 1), "xy\r");  // the line, then its CR
  EXPECT_EQ(text.NextLine(7, &line), Result::kEnd);
  // Asking again after the end must keep answering kEnd.
  EXPECT_EQ(text.NextLine(7, &line), Result::kEnd);
}

TEST(CseText, EmptyOrNullInputIsRefused) {
  tablekeep::CCseText text;
  const uint8_t byte = 0;
  EXPECT_FALSE(text.OpenMemory(&byte, 0));
  EXPECT_FALSE(text.OpenMemory(nullptr, 3));
  EXPECT_FALSE(text.Open(nullptr));
  tablekeep::LineSpan line;
  // After refused opens the object can still be asked for a line and reports the end at once.
  EXPECT_EQ(text.NextLine(8192, &line), tablekeep::CCseText::LineResult::kEnd);
}

}  // namespace
