// A toolkit font over one GDI font.
#pragma once

#include <windows.h>

#include <string>

#include "sdk/ITTFont.h"

class GdiFont final : public ITTFont {
 public:
  // Takes ownership of handle.
  GdiFont(HFONT handle, int32_t height, std::string face)
      : m_Handle(handle), m_Height(height), m_Face(std::move(face)) {}
  ~GdiFont() { DeleteObject(m_Handle); }
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  HFONT GetHandle() override { return m_Handle; }
  int32_t GetHeight() override { return m_Height; }
  const char* GetFaceName() override { return m_Face.c_str(); }

 private:
  HFONT m_Handle;
  int32_t m_Height;
  std::string m_Face;
};
