/*
 * Builds and paints the skinned frame of the main window. BuildMainFrame takes the results of the
 * two helper reads, shapes and places the window, and registers the caption buttons;
 * PaintMainFrame later draws from what was kept, with the client area clipped out. A click on a
 * button comes back through CCaptionCommandSender as a system command. The point helpers turn
 * screen and client positions into window coordinates, whose origin is the window's outer corner.
 */
#include "shell/MainFrame.h"

#include <algorithm>
#include <iterator>

#include "shell/RunGame.h"
#include "shell/SkinBitmap.h"
#include "shell/SkinRegion.h"

namespace {

HINSTANCE WindowModule(HWND window) {
  return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

HBITMAP LoadFrameBitmap(HWND window, int id) { return LoadSkinBitmap(WindowModule(window), id); }

// The frame picture, kept from BuildMainFrame for the life of the process, so that a paint only
// copies it.
class CKeptPicture {
 public:
  ~CKeptPicture() { Keep(nullptr); }
  void Keep(HBITMAP bitmap) {
    if (m_Bitmap != nullptr) DeleteObject(m_Bitmap);
    m_Bitmap = bitmap;
  }
  HBITMAP Get() const { return m_Bitmap; }

 private:
  HBITMAP m_Bitmap = nullptr;
};

CKeptPicture& FramePicture() {
  static CKeptPicture picture;
  return picture;
}

SIZE BitmapSize(HBITMAP bitmap, SIZE fallback) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectA(bitmap, sizeof info, &info) == 0) return fallback;
  return SIZE{info.bmWidth, info.bmHeight};
}

void AddCaptionButtons(HWND window) {
  // This bitmap is loaded only for its dimensions. Without it the areas are 18 x 16, so the
  // minimize area spans x 790 to 808 and stops short of the maximize area at 810.
  HBITMAP hitSize = LoadFrameBitmap(window, kButtonHitSizeId);
  const SIZE size = BitmapSize(hitSize, SIZE{18, 16});
  if (hitSize != nullptr) DeleteObject(hitSize);
  CCaptionButtonSet& buttons = TheCaptionButtons();
  auto hitRect = [&](int left) {
    return RECT{left, kCaptionButtonTop, left + size.cx, kCaptionButtonTop + size.cy};
  };
  // The order of adding must match kCommands in OnCaptionButton: minimize, maximize, close.
  buttons.Add(hitRect(kMinimizeButtonLeft), kMinimizeNormalId, kMinimizePressedId);
  buttons.Add(hitRect(kMaximizeButtonLeft), kMaximizeNormalId, kMaximizePressedId);
  buttons.Add(hitRect(kCloseButtonLeft), kCloseNormalId, kClosePressedId);
  // The sender lives as long as the button set that calls it.
  static CCaptionCommandSender sender(nullptr);
  // Assigning into the static object points it at this window while its address stays the same.
  sender = CCaptionCommandSender(window);
  buttons.Attach(window, &sender);
}

}  // namespace

void CCaptionCommandSender::OnCaptionButton(int index) {
  static const WPARAM kCommands[] = {SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
  if (index < 0 || index >= static_cast<int>(std::size(kCommands))) return;
  SendMessageA(m_Window, WM_SYSCOMMAND, kCommands[index], 0);
}

POINT CentredPosition(int screenWidth, int screenHeight, int width, int height) {
  // A 1024 x 768 screen puts an 894 x 678 window at (65, 45); on a screen 800 wide the -47 is
  // raised to 0, which keeps the left edge visible.
  return POINT{std::max(0, (screenWidth - width) / 2), std::max(0, (screenHeight - height) / 2)};
}

void BuildMainFrame(HWND window, COutlineRead& outlineRead, CSkinBitmapRead& pictureRead) {
  FramePicture().Keep(pictureRead.Take());
  const COutlineRead::Outline outline = outlineRead.Take();
  SetWindowOutline(window, outline.region);
  const SIZE size = outline.loaded ? outline.size : SIZE{kFrameWidth, kFrameHeight};
  const POINT at = CentredPosition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                   size.cx, size.cy);
  SetWindowPos(window, nullptr, at.x, at.y, kFrameWidth, kFrameHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  AddCaptionButtons(window);
}

POINT ScreenToWindowPoint(HWND window, POINT screen) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return POINT{screen.x - frame.left, screen.y - frame.top};
}

POINT ClientToWindowPoint(HWND window, POINT client) {
  POINT screen = client;
  ClientToScreen(window, &screen);
  return ScreenToWindowPoint(window, screen);
}

void PaintMainFrame(HWND window) {
  HDC dc = GetWindowDC(window);
  if (dc == nullptr) return;
  RECT frame{};
  GetWindowRect(window, &frame);
  RECT client{};
  GetClientRect(window, &client);
  const POINT clientAt = ClientToWindowPoint(window, POINT{0, 0});
  OffsetRect(&client, clientAt.x, clientAt.y);

  HRGN clip = CreateRectRgn(0, 0, frame.right - frame.left, frame.bottom - frame.top);
  HRGN inner = CreateRectRgnIndirect(&client);
  // Leaves only the border to draw on, so the picture does not paint over the game.
  CombineRgn(clip, clip, inner, RGN_DIFF);
  SelectClipRgn(dc, clip);
  DrawBitmap(dc, 0, 0, FramePicture().Get());
  TheCaptionButtons().DrawAll(dc);
  SelectClipRgn(dc, nullptr);
  // SelectClipRgn worked on a copy, so both regions are still this function's to delete.
  DeleteObject(inner);
  DeleteObject(clip);
  ReleaseDC(window, dc);
}
