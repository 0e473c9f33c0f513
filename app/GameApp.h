// The game application: initialisation, the frame tick, input routing and commands.
// This is the base the frame, the registry start-up and the drawing build on; for now it shows
// the window, keeps the title text and ticks without drawing.
#pragma once

#include <windows.h>

#include "sdk/IGameApp.h"

class CGameApp : public IGameApp {
 public:
  CGameApp() = default;
  ~CGameApp() override;

  int InitGame(void* instance, void* window, void* canvas, ILogbook* trace, int unused1,
               int unused2) override;
  int Tick() override;
  int OnMessage(const GameMessage* message) override;
  int OnCommand(int command, uintptr_t data, uintptr_t out) override;
  // Called by RunGame at shutdown, before the registry closes.
  void Close();

  const char* TitleText() const { return m_TitleText; }

 private:
  HINSTANCE m_Instance = nullptr;
  HWND m_Window = nullptr;
  int m_Closing = 0;
  char m_TitleText[512] = {};
};

// The process's one game application.
CGameApp& TheGameApp();
