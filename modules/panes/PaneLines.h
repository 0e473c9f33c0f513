// The text lines a toolkit window keeps: a bounded history, oldest first, each line with its
// colour and its rows as last laid out for a width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "sdk/Colour565.h"

class ITTFont;

struct PaneLine {
  std::string text;
  Colour565 colour;
  // Rows of text that fit rowsWidth pixels in rowsFont; laid out again when either changes.
  int32_t rowsWidth = -1;
  ITTFont* rowsFont = nullptr;
  std::vector<std::string> rows;
};

class PaneLines {
 public:
  static constexpr size_t kMaxLines = 100;
  static constexpr size_t kMaxLineBytes = 255;

  // Copies at most kMaxLineBytes of text (cut on a character boundary) as the newest line; the
  // oldest line goes when there are more than kMaxLines.
  void Add(const char* text, Colour565 colour);
  void Clear() { m_Lines.clear(); }
  size_t Count() const { return m_Lines.size(); }
  // Line index, 0 the oldest; null past the end.
  PaneLine* At(size_t index) { return index < m_Lines.size() ? &m_Lines[index] : nullptr; }

  // The rows of line in font for width pixels (laid out once per width and font). A row holds
  // at least one character; a character wider than width ends the rows there.
  static const std::vector<std::string>& RowsOf(PaneLine& line, ITTFont* font, int32_t width);

 private:
  std::deque<PaneLine> m_Lines;
};
