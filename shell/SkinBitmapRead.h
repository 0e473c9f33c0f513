// A skin bitmap loaded (SkinBitmap.h) on a helper thread while the start goes on, for a picture
// that is wanted whole a little later. Made, taken and ended on one thread; Take at most once.
// Win32.
#pragma once

#include <windows.h>

#include "platform/HelperThread.h"

class CSkinBitmapRead {
 public:
  // Starts loading bitmap bitmapId of module.
  CSkinBitmapRead(HINSTANCE module, int bitmapId);
  // Waits for the helper; deletes a bitmap that was not taken.
  ~CSkinBitmapRead();
  CSkinBitmapRead(const CSkinBitmapRead&) = delete;
  CSkinBitmapRead& operator=(const CSkinBitmapRead&) = delete;

  // Waits for the helper and hands over the bitmap (the taker's; null when it is missing).
  HBITMAP Take();

 private:
  const HINSTANCE m_Module;
  const int m_BitmapId;
  HBITMAP m_Bitmap = nullptr;
  CHelperThread m_Reading;  // last: started once the members above are set, joined first
};
