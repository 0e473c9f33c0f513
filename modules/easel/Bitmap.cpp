/*
 * Holds a 16-bit picture in one vector and lets it be resized, copied, loaded from an image file
 * and written on. SetSize alone changes width, height, pitch and storage, always together; loading
 * decodes first and then reaches it through Adopt. Rows are addressed through Row, which applies
 * the pitch, and copies are clipped before any pixel is touched.
 */
#include "modules/easel/Bitmap.h"

#include <algorithm>

#include "modules/easel/Clip.h"
#include "modules/easel/ImageDecoder.h"
#include "modules/easel/PixelOps.h"
#include "modules/easel/TextRenderer.h"
#include "sdk/ICanvas.h"
#include "sdk/ITTFont.h"

namespace easel {

// Constructor and destructor are defined here because the header only forward-declares
// CTextRenderer, and the unique_ptr needs the complete type to delete it.
CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

void CBitmap::SetSize(int32_t width, int32_t height) {
  // A size beyond what an image may have (its pixel count would not even fit a 32-bit size)
  // leaves the bitmap empty like a size below 1.
  if (width < 1 || height < 1 || int64_t{width} * height > kMaxImagePixels) width = height = 0;
  m_Width = width;
  m_Height = height;
  // Rounds up to an even count: width 5 gives a pitch of 6, width 4 stays 4.
  m_Pitch = (width + 1) & ~1;
  // Every call zeroes the picture, even at an unchanged size, and may move the storage, so earlier
  // Row pointers must not be kept.
  m_Pixels.assign(static_cast<size_t>(m_Pitch) * m_Height, 0);
}

void CBitmap::Adopt(int32_t width, int32_t height, const std::vector<uint16_t>& pixels) {
  // A refused size leaves m_Height at 0, so the loop below copies nothing. Otherwise pixels must
  // hold at least width * height entries.
  SetSize(width, height);
  for (int32_t row = 0; row < m_Height; ++row)
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(row) * width, width, Row(row));
}

// CopyPixels and FillArea add an offset to the result without a null test, so their callers clip
// first.
uint16_t* CBitmap::Row(int32_t row) {
  return row >= 0 && row < m_Height ? &m_Pixels[static_cast<size_t>(row) * m_Pitch] : nullptr;
}

void CBitmap::DrawOnto(ICanvas* canvas, int32_t x, int32_t y, int32_t mode) {
  if (canvas != nullptr) canvas->BlitBitmap(x, y, this, mode);
}

void CBitmap::CopyFrom(int32_t x, int32_t y, int32_t width, int32_t height, IBitmap* source,
                       int32_t sourceX, int32_t sourceY, int32_t) {
  CBitmap* from = AsEaselBitmap(source);
  CopyArea clipped;
  if (from != nullptr && ClipCopy(CopyArea{x, y, sourceX, sourceY, width, height}, m_Width,
                                  m_Height, from->m_Width, from->m_Height, clipped))
    CopyPixels(*this, *from, clipped, false);
}

int32_t CBitmap::LoadFromFileImage(const void* data, uint32_t size) {
  DecodedImage image;
  // A failed decode returns before Adopt, so the previous picture and size survive.
  if (!DecodeImage(data, size, image)) return 0;
  Adopt(image.width, image.height, image.pixels);
  return 1;
}

void CBitmap::Release() { delete this; }

void CBitmap::DrawTextWithFont(ITTFont* font, int32_t x, int32_t y, const char* text,
                               Colour565 colour, int32_t flag) {
  if (font == nullptr) return;
  if (m_TextRenderer == nullptr) m_TextRenderer = std::make_unique<CTextRenderer>();
  // Shadowed text stays readable on any picture: black one pixel to the lower right first.
  if (flag == kTextShadowed) m_TextRenderer->Draw(font->GetHandle(), text, x + 1, y + 1, 0, *this);
  m_TextRenderer->Draw(font->GetHandle(), text, x, y, colour, *this);
}

}  // namespace easel
