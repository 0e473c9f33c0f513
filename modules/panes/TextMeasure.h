// Measures CP936 text in a font through one memory device context.
#pragma once

#include <windows.h>

#include <cstdint>

class TextMeasure {
 public:
  TextMeasure();
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // Width in pixels of the first length bytes of text in font; 0 for none.
  int32_t Width(HFONT font, const char* text, int32_t length);
  // How many leading bytes of text (up to its NUL) fit in width pixels, never splitting a
  // double-byte character.
  int32_t Fit(HFONT font, const char* text, int32_t width);

 private:
  HDC m_Context;  // null when GDI refused one: everything measures 0
  HGDIOBJ m_OwnFont;
};
