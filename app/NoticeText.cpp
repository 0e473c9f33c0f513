#include "app/NoticeText.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "diag/Cp936Cut.h"

namespace {

constexpr char kMarker[] = "剩余时长";

struct NoticeRule {
  const char* separator;  // null: the rule for a text without separators
  const char* sentence;
};

constexpr NoticeRule kNoticeRules[] = {
    {",", "您今天获赠的免费时长还有"},
    {";", "您在优惠活动中获赠的时长还有"},
    {nullptr, "充值剩余时长"},
};

// The first rule whose separator the text holds; the last rule has none and always applies.
const NoticeRule& RuleFor(const std::string& text) {
  const NoticeRule* rule = kNoticeRules;
  while (rule->separator != nullptr && text.find(rule->separator) == std::string::npos) ++rule;
  return *rule;
}

}  // namespace

void FormatPlayTimeNotice(const char* raw, char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return;
  std::string text;
  // Both limits keep whole characters of the code page 936 text.
  if (raw != nullptr) text.assign(raw, Cp936WholePrefix(raw, kNoticeTextMax));
  const size_t marker = text.find(kMarker);
  if (marker != std::string::npos) {
    const NoticeRule& rule = RuleFor(text);
    text.replace(marker, sizeof kMarker - 1, rule.sentence);
    const size_t separator =
        rule.separator != nullptr ? text.find(rule.separator) : std::string::npos;
    if (separator != std::string::npos) text.erase(separator, 1);
  }
  size_t kept = std::min(text.size(), std::min(kNoticeTextMax, outSize - 1));
  if (kept < text.size()) kept = Cp936WholePrefix(text.c_str(), kept);
  std::memcpy(out, text.data(), kept);
  out[kept] = '\0';
}
