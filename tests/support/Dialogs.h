// Test support: finds the message boxes and top-level windows of another process, reads what
// they show and presses their buttons, as a player would.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

struct MessageBoxView {
  HWND window = nullptr;
  std::string caption;             // the box's title bar text (CP936 bytes)
  std::string text;                // the message text (CP936 bytes)
  std::vector<std::string> buttons;
};

// The top-level windows of the process with the given id, visible or not.
std::vector<HWND> TopLevelWindows(DWORD processId);
// The first of them whose title is title (CP936 bytes); null when none is.
HWND FindWindowTitled(DWORD processId, const std::string& title);
// Visible top-level dialogs (#32770) of the process with the given id.
std::vector<HWND> FindDialogs(DWORD processId);
// Waits up to timeoutMs for a dialog of the process; returns it read out, or window == null.
MessageBoxView WaitForMessageBox(DWORD processId, DWORD timeoutMs);
MessageBoxView ReadMessageBox(HWND dialog);
// Presses the dialog's button with the given command id (IDOK by default).
void PressButton(HWND dialog, int commandId = IDOK);
// Waits for a visible top-level window of the process that is neither a dialog nor owned by
// another window (the game's main window, not its chat window); null on time-out.
HWND WaitForMainWindow(DWORD processId, DWORD timeoutMs);
std::string WindowText(HWND window);
std::string WindowClass(HWND window);

}  // namespace testsupport
