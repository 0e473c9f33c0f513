// The game's run: the main window, the trace log, the game application and the loop.
#pragma once

#include <windows.h>

#include <cstddef>

class IGameApp;

// Ends the game after the main loop: waits for the cursor thread, closes the game application,
// then the registry.
using CloseGameFn = void (*)();

// Called by WinMain after the launch checks: runs app on the main window (every window message
// is shown to it first) and calls closeGame once the loop has ended. Returns -1 when the window
// class cannot be registered, 0 when the window cannot be created, -3 when the game cannot be
// initialised, otherwise the quit message's code.
int RunGame(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand,
            IGameApp& app, CloseGameFn closeGame);

// The title text "REGION WORLD" from the "OPTION" section of iniPath, with the built-in
// defaults for missing keys; at most 510 characters.
void BuildTitleText(const char* iniPath, char* out, size_t size);

constexpr int kCaptionStringId = 61403;
constexpr int kMainIconId = 224;
constexpr int kFrameWidth = 894;
constexpr int kFrameHeight = 678;
