// The main window's skin: an 894 x 678 outline cut from bitmap 232, the frame picture 231
// painted around the 800 x 600 game picture, and the three caption buttons.
#pragma once

#include <windows.h>

#include "shell/CaptionButtons.h"
#include "shell/OutlineRead.h"
#include "shell/SkinBitmapRead.h"

constexpr int kFrameBitmapId = 231;
constexpr int kOutlineBitmapId = 232;
constexpr int kCloseNormalId = 233;
constexpr int kClosePressedId = 234;
constexpr int kMaximizeNormalId = 235;
constexpr int kMaximizePressedId = 236;
constexpr int kMinimizeNormalId = 237;
constexpr int kMinimizePressedId = 238;
constexpr int kButtonHitSizeId = 239;

// The frame around the game picture, in pixels.
constexpr int kFrameLeft = 47;
constexpr int kFrameTop = 43;
constexpr int kFrameRight = 47;
constexpr int kFrameBottom = 35;

// The client area of a window placed at rect: rect less the frame's borders (WM_NCCALCSIZE).
inline void ShrinkToFrameClient(RECT* rect) {
  rect->left += kFrameLeft;
  rect->top += kFrameTop;
  rect->right -= kFrameRight;
  rect->bottom -= kFrameBottom;
}
constexpr int kCaptionButtonTop = 23;
constexpr int kMinimizeButtonLeft = 790;
constexpr int kMaximizeButtonLeft = 810;
constexpr int kCloseButtonLeft = 830;

constexpr COLORREF kOutlineKey = RGB(255, 255, 255);
constexpr COLORREF kOutlineTolerance = RGB(16, 16, 16);

// Sends the window the system command of a clicked caption button: SC_MINIMIZE for 0,
// SC_MAXIMIZE for 1, SC_CLOSE for 2; other indexes are ignored.
class CCaptionCommandSender final : public ICaptionButtonListener {
 public:
  explicit CCaptionCommandSender(HWND window) : m_Window(window) {}
  void OnCaptionButton(int index) override;

 private:
  HWND m_Window;
};

// Called once by RunGame with the reads it started of outline bitmap 232 (kOutlineKey,
// kOutlineTolerance) and of frame picture 231: keeps the picture for the frame's paints, cuts
// the window's outline, centres it on the screen (clamped at 0) with the outline's size, and
// attaches the caption buttons with their command sender.
void BuildMainFrame(HWND window, COutlineRead& outlineRead, CSkinBitmapRead& pictureRead);
// Called by the window procedure on WM_NCPAINT: paints the frame picture kept by BuildMainFrame
// (nothing without one: the window is shown only once its frame is built) around the client
// area and the caption buttons.
void PaintMainFrame(HWND window);
// The top-left position that centres a width x height window on a screen, each axis clamped
// at 0.
POINT CentredPosition(int screenWidth, int screenHeight, int width, int height);
// A client-area point of window in window coordinates (the frame's borders added).
POINT ClientToWindowPoint(HWND window, POINT client);
// A screen point in window's window coordinates.
POINT ScreenToWindowPoint(HWND window, POINT screen);
