// The toolkit's font factory over GDI fonts. A singleton of Panes.dll; it owns every font it
// made until the library is unloaded.
#pragma once

#include <cstdint>

#include "sdk/PanesApi.h"

class ITTFont;

constexpr int32_t kFontFlagsGame = 1024;

class PANES_API XFontCreate {
 public:
  // The factory singleton (never null).
  static XFontCreate* GetInstance();

  // A font of face (CP936 name) with the cell height in pixels; width 0 picks the face's own;
  // bold, italic and outline are 0 or 1; flags 1024 is the game's standard. Asking again with
  // the same arguments returns the same font. Null when GDI cannot make it.
  ITTFont* CreateFontA(const char* face, int32_t height, int32_t width, int32_t bold,
                       int32_t italic, int32_t outline, int32_t flags);
  // Number of distinct fonts made so far.
  int32_t FontCount();

  // Width in pixels of the first length bytes of text (CP936) in font; 0 for a null font or
  // text. Any ITTFont works (its GDI handle is measured).
  int32_t GetTextWidth(ITTFont* font, const char* text, int32_t length);
  // How many leading bytes of text (up to its NUL) fit in width pixels in font, never
  // splitting a double-byte character; 0 when not even the first character fits.
  int32_t FitText(ITTFont* font, const char* text, int32_t width);

 private:
  XFontCreate();
  ~XFontCreate();
  XFontCreate(const XFontCreate&) = delete;
  XFontCreate& operator=(const XFontCreate&) = delete;

  struct State;
  State* m_State;
};
