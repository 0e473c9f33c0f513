#include "modules/panes/ArrowPicture.h"

#include <windows.h>

#include "sdk/Colour565.h"
#include "sdk/ICanvas.h"

namespace {

// 'o' outline, 'w' fill, anything else left as it is.
constexpr const char* kArrow[kArrowHeight] = {
    "o",          "oo",         "owo",        "owwo",       "owwwo",      "owwwwo",
    "owwwwwo",    "owwwwwwo",   "owwwwwwwo",  "owwwwwwwwo", "owwwwwooooo", "owwowwo",
    "owo owwo",   "oo  owwo",   "o    owwo",  "     owwo",  "      oo",
};

constexpr Colour565 kOutline = MakeColour565(0, 0, 0);
constexpr Colour565 kFill = MakeColour565(255, 255, 255);

void FillRun(ICanvas* canvas, int32_t left, int32_t right, int32_t y, char pixel) {
  const RECT run{left, y, right, y + 1};
  canvas->FillRect(&run, pixel == 'o' ? kOutline : kFill, 0, 255);
}

}  // namespace

void DrawArrow(ICanvas* canvas, int32_t x, int32_t y) {
  if (canvas == nullptr) return;
  for (int32_t row = 0; row < kArrowHeight; ++row) {
    const char* line = kArrow[row];
    for (int32_t start = 0; line[start] != '\0';) {
      int32_t end = start;
      while (line[end] == line[start]) ++end;
      if (line[start] == 'o' || line[start] == 'w')
        FillRun(canvas, x + start, x + end, y + row, line[start]);
      start = end;
    }
  }
}
