// The play-time notice: the marker's sentence by separator, the separator's removal and the
// 511-character limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/NoticeText.h"

namespace {

std::string Format(const std::string& raw, size_t outSize = 512) {
  std::string out(outSize + 8, '#');
  FormatPlayTimeNotice(raw.c_str(), &out[0], outSize);
  EXPECT_EQ(out.substr(outSize), std::string(8, '#')) << "written past the buffer";
  return std::string(out.c_str());
}

TEST(PlayTimeNotice, MarkerBecomesTheSentenceOfTheSeparator) {
  struct Case {
    const char* raw;
    const char* shown;
  };
  const Case cases[] = {
      {"本月剩余时长10小时,明天到期", "本月您今天获赠的免费时长还有10小时明天到期"},
      {"剩余时长3小时;活动截止", "您在优惠活动中获赠的时长还有3小时活动截止"},
      {"剩余时长1;2,3", "您今天获赠的免费时长还有1;23"},  // a comma outranks a semicolon
      {"剩余时长4,5,6", "您今天获赠的免费时长还有45,6"},  // only the first one goes
      {"剩余时长8小时", "充值剩余时长8小时"},
      {"剩余时长1,剩余时长2", "您今天获赠的免费时长还有1剩余时长2"},  // first marker only
      {"时长,还有;8小时", "时长,还有;8小时"},                        // no marker: unchanged
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(Format(c.raw), c.shown);
  }
}

TEST(PlayTimeNotice, ReadsAndWritesAtMost511Characters) {
  EXPECT_EQ(Format(std::string(600, 'a')), std::string(511, 'a'));
  // The comma lies beyond the 511 characters read: the text has no separator, and the longer
  // sentence pushes the end of the text past the limit.
  const std::string raw = "剩余时长" + std::string(592, 'x') + ",";
  EXPECT_EQ(Format(raw), "充值剩余时长" + std::string(511 - 12, 'x'));
  EXPECT_EQ(Format("剩余时长5小时", 9), "充值剩余");
  EXPECT_EQ(Format("abc", 1), "");
}

// The notice is code page 936 text: both limits keep whole two-byte characters.
TEST(PlayTimeNotice, TheLimitsCutOnWholeCharacters) {
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "区";  // a lead byte at every even byte
  // Read: byte 510 of the raw text is a lead byte whose second byte lies beyond the limit.
  EXPECT_EQ(Format(wide), wide.substr(0, 510));
  // Written: the 24-byte sentence pushes the text past the limit, onto the middle of a character.
  const std::string raw = "剩余时长," + wide.substr(0, 498);
  EXPECT_EQ(Format(raw), "您今天获赠的免费时长还有" + wide.substr(0, 510 - 24));
  EXPECT_EQ(Format("剩余时长5小时", 8), "充值剩");
}

TEST(PlayTimeNotice, NoRawTextGivesAnEmptyNotice) {
  char out[8];
  std::memset(out, '#', sizeof out);
  FormatPlayTimeNotice(nullptr, out, sizeof out);
  EXPECT_STREQ(out, "");
}

}  // namespace
