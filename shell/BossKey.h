// The boss key: with [Option] BossKey set, the system-wide hot key F10 hides the game window and
// the chat windows at once and shows them again on the next press.
#pragma once

#include <windows.h>

constexpr int kBossKeyId = 100;

class CBossKey {
 public:
  // Called on WM_CREATE: registers F10 (no modifiers) for window when iniPath's [Option]
  // BossKey is non-zero; writes "Register Boss Key Failed!" when another program holds it.
  void Register(HWND window, const char* iniPath);
  // Called on WM_HOTKEY: hides or shows window, then toggles the chat windows the same way.
  void Toggle(HWND window);
  // Called on WM_CLOSE: gives the hot key back; the registered flag stays only on failure.
  void Unregister(HWND window);

  bool Registered() const { return m_Registered; }
  bool Hidden() const { return m_Hidden; }

 private:
  bool m_Registered = false;
  bool m_Hidden = false;
};

// The main window's boss key.
CBossKey& TheBossKey();
