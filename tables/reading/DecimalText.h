// Reading decimal numbers out of table text the way "%d" does, shared by the cell conversion
// and the readers that take several numbers out of one cell.
#pragma once

#include <cstdint>

inline bool IsDecimalBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline unsigned DecimalDigit(const char* at) {
  return static_cast<unsigned char>(*at) - static_cast<unsigned>('0');
}

// One "%d" conversion at text: blanks, an optional sign, at least one digit; values beyond the
// 32-bit range saturate. Advances text past the number; false (text untouched) when no number
// starts there. The cells of game tables are nearly all short unsigned numbers, so up to nine
// leading digits (which cannot overflow) take a short path without range checks.
inline bool ScanDecimal(const char*& text, int32_t& value) {
  const char* at = text;
  unsigned digit = DecimalDigit(at);
  if (digit < 10) {
    uint32_t shortValue = digit;
    int digits = 1;
    for (++at; digits < 9 && (digit = DecimalDigit(at)) < 10; ++at, ++digits) {
      shortValue = shortValue * 10 + digit;
    }
    if (digits < 9 || DecimalDigit(at) >= 10) {
      value = static_cast<int32_t>(shortValue);
      text = at;
      return true;
    }
    at = text;  // ten digits or more: the checked path below
  }
  while (IsDecimalBlank(*at)) ++at;
  bool negative = false;
  if (*at == '+' || *at == '-') negative = *at++ == '-';
  if (DecimalDigit(at) >= 10) return false;
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  int64_t magnitude = 0;
  for (; (digit = DecimalDigit(at)) < 10; ++at) {
    magnitude = magnitude * 10 + digit;
    if (magnitude > limit) magnitude = limit;
  }
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  text = at;
  return true;
}

// The number text starts with, read like "%d"; no number (or a null text) gives 0.
inline int32_t ParseLeadingInt(const char* text) {
  int32_t value = 0;
  if (text != nullptr && !ScanDecimal(text, value)) return 0;
  return value;
}
