// The pixel side of the window outlines: which colours count as transparent, and the runs of
// a row that are not. Portable (the region calls stay in SkinRegion.cpp), so that the outline
// scan also builds natively.
#pragma once

#include <algorithm>
#include <cstdint>

namespace skin {

// A colour in the COLORREF layout 0x00BBGGRR.
inline uint32_t RedOf(uint32_t colour) { return colour & 0xFF; }
inline uint32_t GreenOf(uint32_t colour) { return (colour >> 8) & 0xFF; }
inline uint32_t BlueOf(uint32_t colour) { return (colour >> 16) & 0xFF; }

struct ChannelRange {
  uint32_t low;
  uint32_t high;
  bool Holds(uint32_t value) const { return value >= low && value <= high; }
};

// The colours that count as transparent: per channel from the key's value to the key's value
// plus the tolerance's, capped at 255.
class KeyRange {
 public:
  KeyRange(uint32_t key, uint32_t tolerance)
      : m_Red(RangeOf(RedOf(key), RedOf(tolerance))),
        m_Green(RangeOf(GreenOf(key), GreenOf(tolerance))),
        m_Blue(RangeOf(BlueOf(key), BlueOf(tolerance))) {}

  // pixel is a 32-bit DIB value, 0x00RRGGBB.
  bool IsTransparent(uint32_t pixel) const {
    return m_Red.Holds((pixel >> 16) & 0xFF) && m_Green.Holds((pixel >> 8) & 0xFF) &&
           m_Blue.Holds(pixel & 0xFF);
  }

 private:
  static ChannelRange RangeOf(uint32_t key, uint32_t tolerance) {
    return {key, std::min<uint32_t>(key + tolerance, 255)};
  }

  ChannelRange m_Red;
  ChannelRange m_Green;
  ChannelRange m_Blue;
};

// Calls add(left, right) for every run [left, right) of row's width pixels that are not
// transparent, from the left.
template <class Add>
void ForEachOpaqueRun(const uint32_t* row, int32_t width, const KeyRange& range, Add add) {
  int32_t x = 0;
  while (x < width) {
    while (x < width && range.IsTransparent(row[x])) ++x;
    const int32_t start = x;
    while (x < width && !range.IsTransparent(row[x])) ++x;
    if (x > start) add(start, x);
  }
}

}  // namespace skin
