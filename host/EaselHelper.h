// The canvas library helper: keeps Easel.dll loaded (from the first canvas or bitmap until
// exit) and makes canvases and bitmaps that belong to the caller.
#pragma once

#include <windows.h>

class IBitmap;
class ICanvas;
class ILogbook;

class CEaselHelper {
 public:
  constexpr CEaselHelper() = default;
  ~CEaselHelper();
  CEaselHelper(const CEaselHelper&) = delete;
  CEaselHelper& operator=(const CEaselHelper&) = delete;

  // Called by the game application, the cursor and the chat windows: a new canvas that traces
  // through trace; the caller releases it. True when *canvas was set.
  bool CreateCanvas(ILogbook* trace, ICanvas** canvas);
  // A new empty bitmap; the caller releases it. True when *bitmap was set.
  bool CreateBitmap(IBitmap** bitmap);
  HMODULE Module() const { return m_Module; }

 private:
  HMODULE m_Module = nullptr;
};
