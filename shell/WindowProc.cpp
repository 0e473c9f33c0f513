#include "shell/WindowProc.h"

#include <windowsx.h>

#include "chatwnd/ChatMgr.h"
#include "diag/ProfileLog.h"
#include "diag/Profiler.h"
#include "host/Global.h"
#include "host/TimerAxisAux.h"
#include "sdk/IGameApp.h"
#include "sdk/IGameState.h"
#include "sdk/IScene.h"
#include "sdk/ITerrainView.h"
#include "sdk/ITimerAxisAux.h"
#include "shell/BossKey.h"
#include "shell/MainFrame.h"
#include "shell/RunGame.h"
#include "shell/Screenshot.h"
#include "shell/ShellState.h"

namespace {

IGameApp* g_GameApp = nullptr;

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

// The client area is the window less the skin's borders.
LRESULT OnNcCalcSize(HWND window, WPARAM wParam, LPARAM lParam) {
  ShrinkToFrameClient(reinterpret_cast<RECT*>(lParam));
  return DefWindowProcA(window, WM_NCCALCSIZE, wParam, lParam);
}

// The whole frame drags the window.
LRESULT OnNcHitTest(HWND window, WPARAM wParam, LPARAM lParam) {
  const POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT frame{};
  GetWindowRect(window, &frame);
  POINT client = screen;
  ScreenToClient(window, &client);
  RECT clientRect{};
  GetClientRect(window, &clientRect);
  if (PtInRect(&frame, screen) && !PtInRect(&clientRect, client)) return HTCAPTION;
  return DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
}

// A press on a caption button is the button's alone: the default handling would start moving
// the window, and the move loop keeps the button's release from the window.
LRESULT OnNcLButtonDown(HWND window, WPARAM wParam, LPARAM lParam) {
  const POINT at = ScreenToWindowPoint(window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  CCaptionButtonSet& buttons = TheCaptionButtons();
  buttons.OnMouseDown(at);
  if (buttons.HitTest(at) >= 0) return 0;
  return DefWindowProcA(window, WM_NCLBUTTONDOWN, wParam, lParam);
}

POINT ClientPointInWindow(HWND window, LPARAM lParam) {
  return ClientToWindowPoint(window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

LRESULT OnKeyUp(HWND window, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case VK_SNAPSHOT:
      SaveScreenshot();
      return 0;
    case VK_F9:
      if (ITerrainView* view = TheGlobal().MapView()) view->OnF9Key(1);
      return 0;
    case VK_F12:
      ProfileDumpRequest(&TheProfileLog());
      return 0;
    default:
      return DefWindowProcA(window, WM_KEYUP, wParam, lParam);
  }
}

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  g_GameApp->OnCommand(LOWORD(wParam), 0, 0);
  switch (LOWORD(wParam)) {
    case kCommandDestroyWindow:
      DestroyWindow(window);
      return 0;
    case kCommandAboutBox: {
      const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
      DialogBoxParamA(instance, MAKEINTRESOURCEA(kAboutDialogId), window, AboutDialogProc, 0);
      return 0;
    }
    default:
      return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
  }
}

// Closing asks the player first, unless the game offers its own way out.
LRESULT OnSysClose(HWND window, WPARAM wParam, LPARAM lParam) {
  CGlobal& registry = TheGlobal();
  IGameState* state = registry.GameState();
  if (state != nullptr && state->GetState() == kGameStateOwnExit) {
    if (IScene* scene = registry.Scene()) scene->Notify(kSceneNotifyClosing, 3, 0, 0);
    return 0;
  }
  const int answer = MessageBoxA(window, "确认要结束游戏吗?", "提示",
                                 MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  if (answer != IDYES) return 0;
  return DefWindowProcA(window, WM_SYSCOMMAND, wParam, lParam);
}

// Maximizing toggles full screen instead of enlarging the window. A minimized window, or one
// that a maximize from elsewhere (ShowWindow) has zoomed already, goes back to its place and
// size first, so the window is never zoomed and every maximize reaches the command.
void RequestFullScreen(HWND window) {
  if (IsZoomed(window) || IsIconic(window)) ShowWindow(window, SW_RESTORE);
  g_GameApp->OnCommand(kCommandFullScreen, 0, 0);
}

LRESULT OnSysCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  switch (wParam & 0xFFF0) {
    case SC_KEYMENU:
      return 0;  // no menu bar activation by Alt
    case SC_CLOSE:
      return OnSysClose(window, wParam, lParam);
    case SC_MAXIMIZE:  // the caption button, the system menu, a double click on the frame
      RequestFullScreen(window);
      return 0;
    default:
      return DefWindowProcA(window, WM_SYSCOMMAND, wParam, lParam);
  }
}

// A power event may have changed the processor clock: measure it again. Suspending is refused.
LRESULT OnPowerBroadcast(WPARAM wParam) {
  ITraceHelper* trace = TheGlobal().Trace();
  LogMessage(trace, "WM_POWERBROADCAST : wParam = %d", static_cast<int>(wParam));
  if (ITimerAxisAux* clock = FindTimerAxisAux()) {
    clock->Recalibrate();
    LogMessage(trace, "变频 : CpuFreq =  %08I64u", clock->GetCpuFrequency());
  }
  return BROADCAST_QUERY_DENY;
}

}  // namespace

void SetMainWindowGameApp(IGameApp& app) { g_GameApp = &app; }

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window != nullptr && IsGated(message) &&
      (InputActiveFlag() == 0 || IsIconic(window) || !IsWindowVisible(window)))
    return 0;
  const GameMessage record{static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)), message,
                           static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam), 0, 0, 0};
  g_GameApp->OnMessage(&record);
  switch (message) {
    case WM_CREATE:
      TheBossKey().Register(window, ".\\config.ini");
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      InputActiveFlag() = wParam == SIZE_MINIMIZED || wParam == SIZE_MAXHIDE ? 0 : 1;
      if (wParam == SIZE_MAXIMIZED) RequestFullScreen(window);
      return 0;
    case WM_ACTIVATE:
      InputActiveFlag() = LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE;
      return 0;
    case WM_ACTIVATEAPP:
      InputActiveFlag() = static_cast<LONG>(wParam);
      return 0;
    case WM_CLOSE:
      TheBossKey().Unregister(window);
      DestroyWindow(window);
      return 0;
    case WM_SETCURSOR:
      return OnSetCursor(window, message, wParam, lParam);
    case WM_GETMINMAXINFO:
      LimitToFrame(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_COPYDATA:
      return 1;
    case WM_NCCALCSIZE:
      return OnNcCalcSize(window, wParam, lParam);
    case WM_NCHITTEST:
      return OnNcHitTest(window, wParam, lParam);
    case WM_NCPAINT:
      PaintMainFrame(window);
      return 0;
    case WM_NCLBUTTONDOWN:
      return OnNcLButtonDown(window, wParam, lParam);
    case WM_MOUSEMOVE:
      TheCaptionButtons().OnMouseMove(ClientPointInWindow(window, lParam));
      return 0;
    case WM_LBUTTONUP:
      TheCaptionButtons().OnMouseUp(ClientPointInWindow(window, lParam));
      return 0;
    case WM_KEYUP:
      return OnKeyUp(window, wParam, lParam);
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
    case WM_SYSCOMMAND:
      return OnSysCommand(window, wParam, lParam);
    case WM_POWERBROADCAST:
      return OnPowerBroadcast(wParam);
    case WM_HOTKEY:
      TheBossKey().Toggle(window);
      return 0;
    case kQuietAppMessage:
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
