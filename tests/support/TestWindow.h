// Test support: a visible top-level popup window of the test's own, made with its own class and
// window procedure at a given place and size, and destroyed with the object; and putting the
// mouse at a point of a window.
#pragma once

#include <windows.h>

namespace testsupport {

// Puts the mouse at client point at of window and waits (up to 2 s) until the system reports it
// there: on a loaded machine Wine may still hand out the old place for a moment, and a reader
// in the test's own process would see it. False when it never got there.
inline bool PutMouseAt(HWND window, POINT at) {
  POINT screen = at;
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  const DWORD start = GetTickCount();
  for (;;) {
    POINT now{};
    if (GetCursorPos(&now) && now.x == screen.x && now.y == screen.y) return true;
    if (GetTickCount() - start > 2000) return false;
    Sleep(1);
  }
}

class TestWindow {
 public:
  TestWindow(const char* className, WNDPROC procedure, int x, int y, int width, int height) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    m_Window = CreateWindowExA(0, className, "", WS_POPUP | WS_VISIBLE, x, y, width, height,
                               nullptr, nullptr, windowClass.hInstance, nullptr);
  }
  ~TestWindow() { DestroyWindow(m_Window); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND Handle() const { return m_Window; }
  RECT Rect() const {
    RECT rect{};
    GetWindowRect(m_Window, &rect);
    return rect;
  }

 private:
  HWND m_Window = nullptr;
};

}  // namespace testsupport
