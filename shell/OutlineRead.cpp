/*
 * Loads and cuts the outline on the helper thread; Take joins that thread before reading
 * m_Outline, so the member needs no lock.
 */
#include "shell/OutlineRead.h"

#include "shell/SkinBitmap.h"
#include "shell/SkinRegion.h"

COutlineRead::COutlineRead(HINSTANCE module, int bitmapId, COLORREF key, COLORREF tolerance)
    : m_Module(module),
      m_BitmapId(bitmapId),
      m_Key(key),
      m_Tolerance(tolerance),
      m_Reading([this] { Read(); }) {}

COutlineRead::~COutlineRead() {
  m_Reading.Abandon();
  if (m_Outline.region != nullptr) DeleteObject(m_Outline.region);
}

void COutlineRead::Read() {
  HBITMAP bitmap = LoadSkinBitmap(m_Module, m_BitmapId);
  // The defaults stand: no region, loaded false.
  if (bitmap == nullptr) return;
  BITMAP info{};
  if (GetObjectA(bitmap, sizeof info, &info) != 0) {
    m_Outline.loaded = true;
    m_Outline.size = SIZE{info.bmWidth, info.bmHeight};
  }
  m_Outline.region = CreateRegionFromBitmap(bitmap, m_Key, m_Tolerance);
  DeleteObject(bitmap);
}

COutlineRead::Outline COutlineRead::Take() {
  m_Reading.Join();
  const Outline taken = m_Outline;
  // The region now belongs to the taker; nulling it keeps the destructor from deleting it.
  m_Outline.region = nullptr;
  return taken;
}
