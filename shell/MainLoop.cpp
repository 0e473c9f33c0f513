/*
 * Each pass drains the message queue before one tick; pumping stays on through the tick and is
 * switched off on every way out of the pass.
 */
#include "shell/MainLoop.h"

namespace {
void Pump(PumpingSwitch setPumping, int on) {
  if (setPumping != nullptr) setPumping(on);
}
}  // namespace

WPARAM RunMainLoop(IGameApp& app, PumpingSwitch setPumping) {
  MSG message{};
  for (;;) {
    Pump(setPumping, 1);
    bool quit = false;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      // WM_QUIT is only peeked at, and message keeps its wParam for the return below.
      if (message.message == WM_QUIT) {
        quit = true;
        break;
      }
      GetMessageA(&message, nullptr, 0, 0);
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (quit) {
      Pump(setPumping, 0);
      return message.wParam;
    }
    if (app.Tick() == 0) {
      Pump(setPumping, 0);
      return 0;
    }
    Pump(setPumping, 0);
    Sleep(1);
  }
}
