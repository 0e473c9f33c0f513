// The info line's rotation and its fall-backs.
#include "app/InfoLine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(InfoLine, EmptyEntriesFallBackToTheTitleThenTheVersion) {
  struct Case {
    const char* entry;
    const char* title;
    const char* version;
    const char* shown;
  };
  const Case cases[] = {
      {"Ping: 12", "T", "V", "Ping: 12"},
      {nullptr, "T", "V", "T"},   // ping 0 gives no text
      {"", "T", "V", "T"},        // empty version text
      {"", "", "V", "V"},
      {nullptr, "", nullptr, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(CInfoLine::Choose(c.entry, c.title, c.version), c.shown)
        << (c.entry != nullptr ? c.entry : "(null)");
}

TEST(InfoLine, EachEntryStaysForItsOwnTimeThenTheNextFollows) {
  CInfoLine line;
  // (time of the call, the entry it shows)
  const std::vector<std::pair<uint32_t, int32_t>> calls = {
      {10000, kInfoVersion}, {12000, kInfoVersion},  // 2000 ms is not over 2000
      {12001, kInfoVersion},                         // over: the next call shows the title
      {12002, kInfoTitle},   {15001, kInfoTitle},    {15002, kInfoTitle},
      {15003, kInfoClock},   {17003, kInfoClock},    {17004, kInfoPing},
      {20004, kInfoPing},    {20005, kInfoNotice},   {26004, kInfoNotice},
      {26005, kInfoNotice},  {26006, kInfoVersion},  // after 6000 ms back to the start
  };

  for (const auto& [now, entry] : calls) {
    EXPECT_EQ(line.Current(now), entry) << now;
    line.Advance(now);
  }
}

}  // namespace
