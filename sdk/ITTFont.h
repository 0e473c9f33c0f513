// A font of the window toolkit (made by XFontCreate::CreateFontA). The toolkit owns its fonts:
// they live until Panes.dll is unloaded, so users never release them.
#pragma once

#include <windows.h>

#include <cstdint>

class ITTFont {
 public:
  // The GDI font that draws this font's text; owned by the font.
  virtual HFONT GetHandle() = 0;
  // Cell height in pixels, as asked for at creation.
  virtual int32_t GetHeight() = 0;
  // Face name as asked for at creation (CP936).
  virtual const char* GetFaceName() = 0;

 protected:
  ~ITTFont() = default;
};
