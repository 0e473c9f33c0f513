/*
 * Loads a picture on a helper thread that the constructor starts, and hands over bitmap and
 * outcome only after Join, so the two threads need no lock for them.
 */
#include "app/PictureRead.h"

#include <vector>

#include "platform/WholeFile.h"
#include "sdk/IBitmap.h"

CPictureRead::CPictureRead(IBitmap* bitmap, const char* path)
    : m_Bitmap(bitmap), m_Path(path), m_Reading([this] { Read(); }) {}

CPictureRead::~CPictureRead() {
  m_Reading.Abandon();
  if (m_Bitmap != nullptr) m_Bitmap->Release();
}

void CPictureRead::Read() {
  if (m_Bitmap == nullptr) return;
  const std::vector<char> image = ReadWholeFile(m_Path.c_str());
  if (image.empty()) {
    m_Outcome = Outcome::kNotOpened;
    return;
  }
  m_Outcome = m_Bitmap->LoadFromFileImage(image.data(), static_cast<uint32_t>(image.size())) != 0
                  ? Outcome::kLoaded
                  : Outcome::kNotDecoded;
}

CPictureRead::Outcome CPictureRead::Take(IBitmap** bitmap) {
  *bitmap = nullptr;
  // If Join throws, m_Bitmap is still set and the destructor releases it.
  m_Reading.Join();
  if (m_Outcome == Outcome::kLoaded) {
    *bitmap = m_Bitmap;
  } else if (m_Bitmap != nullptr) {
    m_Bitmap->Release();
  }
  // Ownership is settled on both paths; null keeps the destructor from releasing again.
  m_Bitmap = nullptr;
  return m_Outcome;
}
