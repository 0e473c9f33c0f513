// The chat-window manager: moves the chat panes between the game picture and the independent
// chat window beside the main window, draws the toolkit into that window every frame and keeps
// the panes' rectangles in config.ini. One object, made on first use.
#pragma once

#include <windows.h>

#include <cstdint>

class ILogbook;

class ChatMgr {
 public:
  // The one manager, constructed on the first call and destroyed at process exit.
  static ChatMgr& Instance();

  // Called once by the game initialisation: the independent window, its region, docking and the
  // stored settings. 1 on success, 0 when the window cannot be created.
  int Init(HINSTANCE instance, HWND mainWindow);
  // Called by the game initialisation before Init: the two 286 x 569 canvases.
  void CreateSurfaces(ILogbook* trace);
  // Called by the game application's Close: releases the canvases and their bitmaps.
  void ReleaseSurfaces();
  // Called by the game application's Close: ends the independent window.
  void Close();

  // Called by every frame tick: draws the toolkit into the independent window's back canvas
  // when the independent style is on.
  void RenderIfIndependent();
  // Called by every frame tick after the game picture: copies the front canvas to the window.
  void Paint();
  // Set by the game application while the mouse is over the independent window.
  void SetInIndependentChat(bool inside);
  bool IsInIndependentChat() const;
  bool IsIndependentStyle() const;
};
