// The chat-window manager: moves the chat panes between the game picture and the independent
// chat window beside the main window, draws the toolkit into that window whenever what it shows
// changed and keeps the panes' rectangles in config.ini. The program's one manager is made on first use.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

#include "chatwnd/ChatPanes.h"
#include "chatwnd/SysWindow.h"
#include "platform/HelperThread.h"
#include "sdk/IChatMgr.h"

class IBitmap;
class ICanvas;
class IChatHost;
class ILogbook;
class XDesktop;

// Posted to the chat window by the game application whenever the main window moves.
constexpr UINT kChatDockMessage = 2036;

class ChatMgr final : public IChatMgr {
 public:
  // The program's manager (on GameChatHost()), constructed on the first call and destroyed at
  // process exit.
  static ChatMgr& Instance();

  // A manager that reaches the rest of the program through host (which outlives it).
  explicit ChatMgr(IChatHost& host);
  ~ChatMgr() override;
  ChatMgr(const ChatMgr&) = delete;
  ChatMgr& operator=(const ChatMgr&) = delete;

  // IChatMgr, called by the chat client and the game application.
  void SetVisible(int32_t showCommand) override;
  void SetIndependentStyle(int32_t on) override;
  uint8_t IsIndependentStyle() override { return m_IndependentStyle; }
  void SetFullScreen(int32_t on) override;
  int32_t IsFullScreen() override { return m_FullScreen; }

  // Called once by the game initialisation: the independent window, its outline, docking and
  // the stored settings. 1 on success, 0 when the window cannot be created.
  int Init(HINSTANCE instance, HWND mainWindow);
  // Called by the game initialisation before Init: the two 286 x 569 canvases (owned here).
  void CreateSurfaces(ILogbook* trace);
  // Called by the game application's Close: releases the canvases and their bitmaps.
  void ReleaseSurfaces();
  // Called by the game application's Close: ends the independent window.
  void Close();

  // Set by the game application while the mouse is over the independent window; read by the
  // cursor thread too.
  void SetInIndependentChat(bool inside);
  // Whether the mouse is over the independent window (as last set).
  bool IsInIndependentChat() const { return m_InIndependentChat != 0; }
  // Whether the panes live in the independent window; the cursor thread reads it too.
  bool IsIndependentStyle() const { return m_IndependentStyle != 0; }

  // The boss key: hides a shown window, and shows it again unless it was asked to be hidden.
  void ToggleVisible();
  // Moves the window to the main window's left edge (left - 240, top), 286 x 569.
  void Dock();
  // Called by every frame tick: while the independent style is on, Render when the panes, the
  // mouse over the window or the window's showing changed since the last frames drawn.
  void RenderIfIndependent();
  // Draws the toolkit into the back canvas (both canvases and the independent style needed).
  void Render();
  // Called by every frame tick after the game picture: copies the front canvas to the window
  // when a Render since the last Paint changed it.
  void Paint();
  // Draws the hand cursor onto the front canvas at the mouse position and hides the system one.
  void DrawCursor();
  // The independent window, or null before Init and after Close.
  HWND GetWindow() const { return m_Window.GetWindow(); }

  // Start-up settings: hands this manager to the chat client, reads the display mode and
  // ChatStyle, then LoadPositions.
  void LoadSettings();
  // Reads every pane's normal (current) and independent (config.ini) rectangle; ApplyLayout.
  void LoadPositions();
  // Puts every pane at its rectangle and alpha of the current style; switches window 472.
  void ApplyLayout();
  // Writes every pane's current rectangle to config.ini as its independent rectangle.
  void SavePositions();
  // ShowWindow with showCommand, or hides while the style is normal or in full screen.
  void Show(int showCommand);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnWindowMessage(UINT message);
  // The tooltip stays beside the panes at the mouse's height inside the window.
  void PlaceToolTip(XDesktop* desktop);
  POINT CursorInWindow() const;
  // What Render drew last differs from what it would draw now.
  bool ShowsOldContent() const;
  // Copies the front canvas to dc (the window's).
  void CopyFrontTo(HDC dc);

  SysWindow m_Window;
  ICanvas* m_FrontCanvas = nullptr;
  ICanvas* m_BackCanvas = nullptr;
  std::atomic<uint8_t> m_InIndependentChat{0};
  std::atomic<uint8_t> m_IndependentStyle{0};
  uint8_t m_Hidden = 1;
  int32_t m_FullScreen = 0;
  std::map<int32_t, PaneRecord> m_Panes;
  IChatHost& m_Host;
  HWND m_MainWindow = nullptr;
  // What the last Render drew: the toolkit's draw generation, the mouse inside or not, the hand's
  // place. The front canvas shows the Render before it, so a change takes two Renders to show.
  uint32_t m_DrawnGeneration = 0;
  bool m_DrawnInside = false;
  POINT m_DrawnCursor{-1, -1};
  int m_RendersDue = 2;
  bool m_PaintDue = false;
  // The background picture read into the toolkit's image cache beside the rest of the start,
  // so that the first Render finds it there; ended by Close.
  std::unique_ptr<CHelperThread> m_BackgroundRead;
};
