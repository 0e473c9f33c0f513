// Test support: a visible top-level popup window of the test's own, made with its own class and
// window procedure at a given place and size, and destroyed with the object.
#pragma once

#include <windows.h>

namespace testsupport {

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
