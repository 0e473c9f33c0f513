// The main window procedure.
#pragma once

#include <windows.h>

// Commands that arrive only from other senders (the window has no menu).
constexpr WORD kCommandDestroyWindow = 32772;
constexpr WORD kCommandAboutBox = 32773;
// The About box of command 32773.
constexpr int kAboutDialogId = 100;
// A message the window accepts without action.
constexpr UINT kQuietAppMessage = WM_APP + 500;

class IGameApp;

// Called by RunGame before the main window is made: the game application that MainWindowProc
// shows every message to and hands the commands (it outlives the window).
void SetMainWindowGameApp(IGameApp& app);

// The window procedure of the main window (registered by RunGame); every message is shown to
// the game application first.
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
