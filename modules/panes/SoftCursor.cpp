#include "modules/panes/SoftCursor.h"

#include <windows.h>

#include <cstdio>

#include "modules/panes/ArrowPicture.h"
#include "sdk/CImageLoader.h"
#include "sdk/IBitmap.h"

namespace {

constexpr int32_t kDrawKeyed = 4;  // copy skipping the key colour

IBitmap* LoadHandPicture() {
  char folder[MAX_PATH];
  const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder) return nullptr;
  char path[MAX_PATH + 32];
  std::snprintf(path, sizeof path, "%s\\Data\\Pic\\Cursor\\Hand.tga", folder);
  return CImageLoader::GetInstance()->LoadImageA(path);
}

}  // namespace

int32_t SoftCursorImage::GetWidth() {
  return m_Picture != nullptr ? m_Picture->GetWidth() : kArrowWidth;
}

int32_t SoftCursorImage::GetHeight() {
  return m_Picture != nullptr ? m_Picture->GetHeight() : kArrowHeight;
}

void SoftCursor::GetRect(RECT* rect) {
  if (rect == nullptr) return;
  *rect = RECT{m_Position.x, m_Position.y, m_Position.x + 1, m_Position.y + 1};
}

void SoftCursor::Refresh() { m_Image.Use(LoadHandPicture()); }

XCursorImage* SoftCursor::GetImage() {
  Refresh();
  return &m_Image;
}

void SoftCursor::DrawOn(ICanvas* canvas) {
  if (canvas == nullptr) return;
  Refresh();
  const int32_t x = m_Position.x - m_HotSpot.x;
  const int32_t y = m_Position.y - m_HotSpot.y;
  if (m_Image.Picture() != nullptr)
    m_Image.Picture()->DrawOnto(canvas, x, y, kDrawKeyed);
  else
    DrawArrow(canvas, x, y);
}
