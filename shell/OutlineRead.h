// A window's outline made on a helper thread while the start goes on: a skin bitmap loaded
// (SkinBitmap.h) and cut into the region of its pixels outside the key colour's range
// (SkinRegion.h). Made, taken and ended on one thread; Take at most once. Win32.
#pragma once

#include <windows.h>

#include "platform/HelperThread.h"

class COutlineRead {
 public:
  struct Outline {
    HRGN region;   // the taker's; null when the bitmap is missing or no region could be made
    bool loaded;   // the bitmap was there: size is its size
    SIZE size;
  };

  // Starts loading bitmap bitmapId of module.
  COutlineRead(HINSTANCE module, int bitmapId, COLORREF key, COLORREF tolerance);
  // Waits for the helper; deletes a region that was not taken.
  ~COutlineRead();
  COutlineRead(const COutlineRead&) = delete;
  COutlineRead& operator=(const COutlineRead&) = delete;

  // Waits for the helper and hands over the outline.
  Outline Take();

 private:
  void Read();  // on the helper thread

  const HINSTANCE m_Module;
  const int m_BitmapId;
  const COLORREF m_Key;
  const COLORREF m_Tolerance;
  Outline m_Outline{nullptr, false, SIZE{0, 0}};
  CHelperThread m_Reading;  // last: started once the members above are set, joined first
};
