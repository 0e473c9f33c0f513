#include "shell/WindowProc.h"

#include "app/GameApp.h"

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const GameMessage record{static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)), message,
                           static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam), 0, 0, 0};
  TheGameApp().OnMessage(&record);
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
