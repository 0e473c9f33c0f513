#include "app/GameApp.h"

#include <cstdio>
#include <cstring>

CGameApp& TheGameApp() {
  static CGameApp app;
  return app;
}

CGameApp::~CGameApp() { Close(); }

int CGameApp::InitGame(void* instance, void* window, void* canvas, ILogbook* trace, int, int) {
  m_Instance = static_cast<HINSTANCE>(instance);
  m_Window = static_cast<HWND>(window);
  if (m_Window == nullptr) return 0;
  ShowWindow(m_Window, SW_SHOW);
  UpdateWindow(m_Window);
  return 1;
}

int CGameApp::Tick() { return 1; }

int CGameApp::OnMessage(const GameMessage*) { return 0; }

int CGameApp::OnCommand(int command, uintptr_t data, uintptr_t) {
  const char* text = reinterpret_cast<const char*>(data);
  switch (command) {
    case kCommandTitleText:
      if (text != nullptr && std::strlen(text) < sizeof m_TitleText - 1)
        std::snprintf(m_TitleText, sizeof m_TitleText, "%s", text);
      break;
    case kCommandGetTitleText:
      if (data != 0) std::snprintf(reinterpret_cast<char*>(data), 256, "%s", m_TitleText);
      break;
    default:
      break;
  }
  return -1;
}

void CGameApp::Close() { m_Closing = 1; }
