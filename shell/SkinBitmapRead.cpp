/*
 * Loads on a helper thread that writes m_Bitmap; the owning thread touches that member only after
 * Join or Abandon has returned.
 */
#include "shell/SkinBitmapRead.h"

#include <utility>

#include "shell/SkinBitmap.h"

CSkinBitmapRead::CSkinBitmapRead(HINSTANCE module, int bitmapId)
    : m_Module(module),
      m_BitmapId(bitmapId),
      m_Reading([this] { m_Bitmap = LoadSkinBitmap(m_Module, m_BitmapId); }) {}

CSkinBitmapRead::~CSkinBitmapRead() {
  m_Reading.Abandon();
  if (m_Bitmap != nullptr) DeleteObject(m_Bitmap);
}

HBITMAP CSkinBitmapRead::Take() {
  m_Reading.Join();
  return std::exchange(m_Bitmap, nullptr);
}
