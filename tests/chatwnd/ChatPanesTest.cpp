// The text form of a pane rectangle in config.ini.
#include <gtest/gtest.h>

#include "chatwnd/ChatPanes.h"

namespace {

// Covers both directions of the pane text: ParsePaneRect runs over a rectangle that already holds
// 11, 22, 33, 44, so a field left alone shows its old number, and FormatPaneRect is checked for
// its exact output and for cutting at the buffer's size.
struct ParseCase {
  const char* text;
  RECT expected;  // parsed over {11, 22, 33, 44}
};

class PaneRectText : public testing::TestWithParam<ParseCase> {};

TEST_P(PaneRectText, FillsTheFieldsThatParse) {
  RECT rect{11, 22, 33, 44};
  ParsePaneRect(GetParam().text, &rect);
  EXPECT_EQ(rect.left, GetParam().expected.left);
  EXPECT_EQ(rect.top, GetParam().expected.top);
  EXPECT_EQ(rect.right, GetParam().expected.right);
  EXPECT_EQ(rect.bottom, GetParam().expected.bottom);
}

// Reading stops at the first field that fails: in "7,x,9,10" left becomes 7, while 9 and 10 are
// never stored.
INSTANTIATE_TEST_SUITE_P(
    Texts, PaneRectText,
    testing::Values(ParseCase{"1,2,3,4", {1, 2, 3, 4}},
                    ParseCase{"-140,50,146,619", {-140, 50, 146, 619}},
                    ParseCase{"5,6", {5, 6, 33, 44}},
                    ParseCase{"7,x,9,10", {7, 22, 33, 44}},
                    ParseCase{"7;8,9,10", {7, 22, 33, 44}},
                    ParseCase{"abc", {11, 22, 33, 44}},
                    ParseCase{"", {11, 22, 33, 44}},
                    ParseCase{"1,2,3,4,5", {1, 2, 3, 4}},
                    ParseCase{" 8, 9,10,12", {8, 9, 10, 12}},
                    ParseCase{"99999999999,5,6,7", {11, 22, 33, 44}}));

TEST(PaneRectText, WritesFourCommaSeparatedNumbers) {
  char text[64];
  FormatPaneRect(RECT{-140, 50, 146, 619}, text, sizeof text);
  EXPECT_STREQ(text, "-140,50,146,619");

  // Eight bytes hold seven characters and the terminator, so "1000,2000,3000,4000" ends after
  // "1000,20".
  char small[8];
  FormatPaneRect(RECT{1000, 2000, 3000, 4000}, small, sizeof small);
  EXPECT_STREQ(small, "1000,20");
}

}  // namespace
