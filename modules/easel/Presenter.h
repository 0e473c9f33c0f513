// Presentation of a 5-6-5 surface to a device context. On a 32-bit true-colour display the rows
// are widened into a 32-bit DIB section in the display's own pixel format and blitted from
// there, so GDI copies them without converting again. The DIB section is made at the surface's
// size on the first present and kept (sized again only when the surface grows), so steady
// presenting allocates nothing. Any other context is handed the 5-6-5 rows directly.
#pragma once

#include <windows.h>

#include <cstdint>

#include "modules/easel/Clip.h"

namespace easel {

class CBitmap;

// Widens count 5-6-5 pixels to 32-bit 0x00RRGGBB, each channel's top bits repeated in its new
// low bits (so 0 stays 0 and a full channel becomes 255); SSE2 where the processor has it.
void Widen565(const uint16_t* source, uint32_t* target, int32_t count);

class CPresenter {
 public:
  CPresenter() = default;
  ~CPresenter();
  CPresenter(const CPresenter&) = delete;
  CPresenter& operator=(const CPresenter&) = delete;

  // Copies copy.width x copy.height pixels of surface from (copy.sourceX, copy.sourceY) to
  // (copy.targetX, copy.targetY) of dc; copy lies inside the surface.
  void Present(HDC dc, CBitmap& surface, const CopyArea& copy);

 private:
  // A DIB section of at least width x height pixels selected into m_Dc; false when GDI has none.
  bool Reserve(int32_t width, int32_t height);
  void Free();

  HDC m_Dc = nullptr;
  HBITMAP m_Dib = nullptr;
  HGDIOBJ m_Previous = nullptr;
  uint32_t* m_Pixels = nullptr;
  int32_t m_Width = 0;
  int32_t m_Height = 0;
};

}  // namespace easel
