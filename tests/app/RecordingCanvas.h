// A canvas and surface bitmap that record what is drawn on them, one text line per call.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"

// Stands in for a canvas and its surface bitmap, turning drawing calls into text lines that a test
// can compare. The canvas owns the log and its surface writes to it through a reference, so calls
// on either land in one list in the order they were made. Both report a size of 800 x 600, nothing
// is painted, and calls such as DrawOnto and Release leave no line.
class RecordingBitmap final : public IBitmap {
 public:
  explicit RecordingBitmap(std::vector<std::string>& log) : m_Log(log) {}
  void SetSize(int32_t, int32_t) override {}
  int32_t GetWidth() override { return 800; }
  int32_t GetHeight() override { return 600; }
  void DrawOnto(ICanvas*, int32_t, int32_t, int32_t) override {}
  // The source bitmap and the last argument are left out, so copies that differ only in these give
  // equal lines.
  void CopyFrom(int32_t x, int32_t y, int32_t width, int32_t height, IBitmap*, int32_t sourceX,
                int32_t sourceY, int32_t) override {
    Add("copy %d,%d %dx%d from %d,%d", x, y, width, height, sourceX, sourceY);
  }
  int32_t LoadFromFileImage(const void*, uint32_t) override { return 0; }
  void Release() override {}
  void DrawTextWithFont(ITTFont*, int32_t x, int32_t y, const char* text, Colour565 colour,
                        int32_t flag) override {
    Add("font text %d,%d %04X %d %s", x, y, colour, flag, text);
  }

  // The format attribute counts the hidden this as argument 1, hence 2 and 3. A line longer than
  // 511 characters is cut to fit the buffer.
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    m_Log.push_back(line);
  }

 private:
  std::vector<std::string>& m_Log;
};

class RecordingCanvas final : public ICanvas {
 public:
  RecordingCanvas() : m_Surface(m_Log) {}
  int32_t GetWidth() override { return 800; }
  int32_t GetHeight() override { return 600; }
  void DrawText(int32_t x, int32_t y, const char* text, Colour565 colour) override {
    m_Surface.Add("text %d,%d %04X %s", x, y, colour, text);
  }
  void BlitBitmap(int32_t x, int32_t y, IBitmap*, int32_t mode) override {
    m_Surface.Add("blit %d,%d %d", x, y, mode);
  }
  // Logs the four edges, not a width and height: {10, 20, 110, 70} starts as "fill 10,20,110,70".
  void FillRect(const RECT* rect, Colour565 colour, int32_t mode, int32_t alpha) override {
    m_Surface.Add("fill %ld,%ld,%ld,%ld %04X %d %d", rect->left, rect->top, rect->right,
                  rect->bottom, colour, mode, alpha);
  }
  uint16_t* GetRowBits(int32_t) override { return nullptr; }
  void Release() override {}
  void AttachSurface(IBitmap*) override {}
  IBitmap* GetSurface() override { return &m_Surface; }
  void CopyToDC(HDC, int32_t x, int32_t y, int32_t sourceX, int32_t sourceY, int32_t width,
                int32_t height) override {
    m_Surface.Add("todc %d,%d from %d,%d %dx%d", x, y, sourceX, sourceY, width, height);
  }
  void Clear() override { m_Surface.Add("clear"); }

  std::vector<std::string>& Log() { return m_Log; }

 private:
  // Declared before m_Surface, which refers to it, so the log is destroyed after its user.
  std::vector<std::string> m_Log;
  RecordingBitmap m_Surface;
};
