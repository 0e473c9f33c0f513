#include "shell/WindowProc.h"

#include "app/GameApp.h"
#include "chatwnd/ChatMgr.h"
#include "shell/RunGame.h"
#include "shell/ShellState.h"

namespace {

// Input messages dropped while the game does not accept input.
bool IsGated(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
      return true;
    default:
      return false;
  }
}

// Over the game picture only the software cursor shows; elsewhere the system cursor.
LRESULT OnSetCursor(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  InputActiveFlag() = 1;
  POINT screen{0, 0};
  GetCursorPos(&screen);
  POINT client = screen;
  ScreenToClient(window, &client);
  RECT clientRect;
  GetClientRect(window, &clientRect);
  if (PtInRect(&clientRect, client) && WindowFromPoint(screen) == window &&
      reinterpret_cast<HWND>(wParam) == window) {
    SetCursor(nullptr);
    return 1;
  }
  ShowCursor(TRUE);
  ChatMgr::Instance().SetInIndependentChat(false);
  return DefWindowProcA(window, message, wParam, lParam);
}

void LimitToFrame(MINMAXINFO* limits) {
  const POINT frame{kFrameWidth, kFrameHeight};
  limits->ptMaxSize = frame;
  limits->ptMinTrackSize = frame;
  limits->ptMaxTrackSize = frame;
}

}  // namespace

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window != nullptr && IsGated(message) &&
      (InputActiveFlag() == 0 || IsIconic(window) || !IsWindowVisible(window)))
    return 0;
  const GameMessage record{static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)), message,
                           static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam), 0, 0, 0};
  TheGameApp().OnMessage(&record);
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      InputActiveFlag() = wParam == SIZE_MINIMIZED || wParam == SIZE_MAXHIDE ? 0 : 1;
      return 0;
    case WM_ACTIVATE:
      InputActiveFlag() = LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE;
      return 0;
    case WM_ACTIVATEAPP:
      InputActiveFlag() = static_cast<LONG>(wParam);
      return 0;
    case WM_SETCURSOR:
      return OnSetCursor(window, message, wParam, lParam);
    case WM_GETMINMAXINFO:
      LimitToFrame(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_COPYDATA:
      return 1;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
