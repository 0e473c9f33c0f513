// A canvas and surface bitmap that record what is drawn on them, for tests of code that draws
// through ICanvas and IBitmap. The canvas keeps real 16-bit pixels only for GetRowBits (what a
// drawer may read back); fills and texts are recorded, not painted.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"

// Lets a test run drawing code and afterwards inspect what it asked for. A recorded call is
// appended to the vector of its kind, so order is kept within a kind but not between, say, fills
// and texts. A bitmap told to draw itself calls back into the canvas's BlitBitmap, so both ways of
// drawing it end up in blits. The canvas holds one recording bitmap as its surface, and texts
// drawn there stay in the surface's own list.
class ITTFont;

struct FillCall {
  RECT rect;
  Colour565 colour;
  int32_t mode;
  int32_t alpha;
};

struct TextCall {
  ITTFont* font;  // null for the canvas's own DrawText
  int32_t x;
  int32_t y;
  std::string text;
  Colour565 colour;
};

struct DcCopyCall {
  int32_t x;
  int32_t y;
  int32_t sourceX;
  int32_t sourceY;
  int32_t width;
  int32_t height;
};

struct BlitCall {
  int32_t x;
  int32_t y;
  // Not owned: it tells which bitmap was drawn, and may only be followed while that bitmap still
  // lives.
  IBitmap* bitmap;
  int32_t mode;
};

class RecordingBitmap final : public IBitmap {
 public:
  void SetSize(int32_t width, int32_t height) override {
    m_Width = width;
    m_Height = height;
  }
  int32_t GetWidth() override { return m_Width; }
  int32_t GetHeight() override { return m_Height; }
  void DrawOnto(ICanvas* canvas, int32_t x, int32_t y, int32_t mode) override {
    if (canvas != nullptr) canvas->BlitBitmap(x, y, this, mode);
  }
  void CopyFrom(int32_t, int32_t, int32_t, int32_t, IBitmap*, int32_t, int32_t,
                int32_t) override {}
  int32_t LoadFromFileImage(const void*, uint32_t) override { return 0; }
  void Release() override {}
  void DrawTextWithFont(ITTFont* font, int32_t x, int32_t y, const char* text, Colour565 colour,
                        int32_t flag) override {
    // A std::string cannot be built from a null pointer, so a null text is stored as "(null)" and
    // stays visible to the test.
    texts.push_back(TextCall{font, x, y, text != nullptr ? text : "(null)", colour});
    // Pushed in step with texts, so flags[i] belongs to texts[i].
    flags.push_back(flag);
  }

  std::vector<TextCall> texts;
  std::vector<int32_t> flags;

 private:
  int32_t m_Width = 0;
  int32_t m_Height = 0;
};

class RecordingCanvas final : public ICanvas {
 public:
  explicit RecordingCanvas(int32_t width = 800, int32_t height = 600)
      : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height, 0) {
    surface.SetSize(width, height);
  }

  int32_t GetWidth() override { return m_Width; }
  int32_t GetHeight() override { return m_Height; }
  void DrawText(int32_t x, int32_t y, const char* text, Colour565 colour) override {
    texts.push_back(TextCall{nullptr, x, y, text != nullptr ? text : "(null)", colour});
  }
  void BlitBitmap(int32_t x, int32_t y, IBitmap* bitmap, int32_t mode) override {
    blits.push_back(BlitCall{x, y, bitmap, mode});
  }
  void FillRect(const RECT* rect, Colour565 colour, int32_t mode, int32_t alpha) override {
    // A null rect is stored as all zeros, so the call still counts.
    fills.push_back(FillCall{rect != nullptr ? *rect : RECT{}, colour, mode, alpha});
  }
  uint16_t* GetRowBits(int32_t row) override {
    // Row 2 of an 800 wide canvas starts at pixel 1600; rows outside 0 to height - 1 give null.
    return row >= 0 && row < m_Height ? &m_Pixels[static_cast<size_t>(row) * m_Width] : nullptr;
  }
  void Release() override {}
  void AttachSurface(IBitmap*) override {}
  IBitmap* GetSurface() override { return hasSurface ? &surface : nullptr; }
  void CopyToDC(HDC, int32_t x, int32_t y, int32_t sourceX, int32_t sourceY, int32_t width,
                int32_t height) override {
    copiesToDc.push_back(DcCopyCall{x, y, sourceX, sourceY, width, height});
  }
  void Clear() override {
    ++clears;
    // Only the pixels are reset; the recorded calls stay.
    m_Pixels.assign(m_Pixels.size(), 0);
  }

  // Every drawing call so far, in order, of each kind.
  std::vector<FillCall> fills;
  std::vector<TextCall> texts;
  std::vector<BlitCall> blits;
  std::vector<DcCopyCall> copiesToDc;
  RecordingBitmap surface;
  // Set to false to make GetSurface return null.
  bool hasSurface = true;
  int clears = 0;

  // Copies to a DC and clears are left out: two fills, one text and one surface text make 4,
  // whatever copiesToDc holds.
  size_t DrawCount() const {
    return fills.size() + texts.size() + blits.size() + surface.texts.size();
  }

 private:
  int32_t m_Width;
  int32_t m_Height;
  std::vector<uint16_t> m_Pixels;
};
