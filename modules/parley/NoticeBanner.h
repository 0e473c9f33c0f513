// A system notice shown for a short time as a plate centred near the top of the game picture.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class ICanvas;

class NoticeBanner {
 public:
  static constexpr DWORD kShownMs = 3000;

  // Shows text (copied) from time now on, in place of any earlier notice.
  void Show(const char* text, DWORD now);
  // Draws the notice onto canvas while it is shown at time now, its text cut to the canvas.
  void Draw(ICanvas* canvas, DWORD now);
  bool IsShown(DWORD now) const { return !m_Text.empty() && now - m_Since < kShownMs; }

 private:
  // The part of the text that fits canvasWidth, measured once per width.
  void Fit(int32_t canvasWidth);

  std::string m_Text;
  DWORD m_Since = 0;
  int32_t m_FittedFor = -1;
  std::string m_Fitted;
  int32_t m_FittedWidth = 0;
};
