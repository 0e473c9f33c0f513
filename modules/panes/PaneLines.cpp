#include "modules/panes/PaneLines.h"

#include "modules/panes/Cp936Text.h"
#include "sdk/XFontCreate.h"

void PaneLines::Add(const char* text, Colour565 colour) {
  if (text == nullptr) text = "";
  PaneLine line;
  line.text.assign(text, panes::CutLength(text, kMaxLineBytes));
  line.colour = colour;
  m_Lines.push_back(std::move(line));
  if (m_Lines.size() > kMaxLines) m_Lines.pop_front();
}

const std::vector<std::string>& PaneLines::RowsOf(PaneLine& line, ITTFont* font, int32_t width) {
  if (line.rowsWidth == width && line.rowsFont == font) return line.rows;
  line.rows.clear();
  line.rowsWidth = width;
  line.rowsFont = font;
  if (font == nullptr) return line.rows;
  const char* rest = line.text.c_str();
  while (*rest != '\0') {
    const int32_t fitting = XFontCreate::GetInstance()->FitText(font, rest, width);
    if (fitting <= 0) break;
    line.rows.emplace_back(rest, static_cast<size_t>(fitting));
    rest += fitting;
  }
  return line.rows;
}
