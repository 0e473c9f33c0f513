// The display mode the game runs in: windowed on the desktop's mode, or full screen. One object,
// made on first use and ended at process exit.
#pragma once

#include <cstdint>

class CDisplayMode {
 public:
  // The one display-mode object.
  static CDisplayMode& Instance();

  // 1 while the game runs in full screen, else 0. Read by the chat-window manager at start.
  int32_t IsFullScreen() const { return m_Windowed == 0 ? 1 : 0; }

 private:
  CDisplayMode() = default;
  CDisplayMode(const CDisplayMode&) = delete;
  CDisplayMode& operator=(const CDisplayMode&) = delete;

  int32_t m_Windowed = 1;  // 1 while the desktop's mode is in force
};
