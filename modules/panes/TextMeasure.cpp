#include "modules/panes/TextMeasure.h"

#include "modules/panes/Cp936Text.h"

TextMeasure::TextMeasure()
    : m_Context(CreateCompatibleDC(nullptr)),
      m_OwnFont(m_Context != nullptr ? GetCurrentObject(m_Context, OBJ_FONT) : nullptr) {}

TextMeasure::~TextMeasure() {
  if (m_Context == nullptr) return;
  SelectObject(m_Context, m_OwnFont);
  DeleteDC(m_Context);
}

int32_t TextMeasure::Width(HFONT font, const char* text, int32_t length) {
  if (m_Context == nullptr || font == nullptr || text == nullptr || length <= 0) return 0;
  SelectObject(m_Context, font);
  SIZE size{};
  return GetTextExtentPoint32A(m_Context, text, length, &size) ? size.cx : 0;
}

// Grows the part character by character while it still fits (the texts are short lines).
int32_t TextMeasure::Fit(HFONT font, const char* text, int32_t width) {
  if (text == nullptr || width <= 0) return 0;
  size_t fitting = 0;
  for (size_t next = panes::CharLength(text); next != 0;
       next = panes::CharLength(text + fitting)) {
    if (Width(font, text, static_cast<int32_t>(fitting + next)) > width) break;
    fitting += next;
  }
  return static_cast<int32_t>(fitting);
}
