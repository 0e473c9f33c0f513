// The main loop: drain the message queue with the input driver pumping, tick the game, sleep.
#pragma once

#include <windows.h>

#include "sdk/IGameApp.h"

// Tells the input driver whether the queue is being drained; null when no input module exists.
using PumpingSwitch = void (*)(int on);

// Runs passes until WM_QUIT arrives or the tick returns 0; returns the quit message's wParam
// (0 when the tick ended the loop). Main thread only.
WPARAM RunMainLoop(IGameApp& app, PumpingSwitch setPumping);
