/*
 * Registers a global hot key and flips window and chat visibility on each press; Unregister does
 * nothing unless Register succeeded.
 */
#include "shell/BossKey.h"

#include "chatwnd/ChatMgr.h"
#include "host/Global.h"

CBossKey& TheBossKey() {
  static CBossKey bossKey;
  return bossKey;
}

void CBossKey::Register(HWND window, const char* iniPath) {
  // A missing key reads as 0, so the hot key stays off by default.
  if (GetPrivateProfileIntA("Option", "BossKey", 0, iniPath) == 0) return;
  m_Registered = RegisterHotKey(window, kBossKeyId, 0, VK_F10) != FALSE;
  if (!m_Registered) LogMessage(TheGlobal().Trace(), "Register Boss Key Failed!");
}

void CBossKey::Toggle(HWND window) {
  m_Hidden = !m_Hidden;
  ShowWindow(window, m_Hidden ? SW_HIDE : SW_SHOW);
  ChatMgr::Instance().ToggleVisible();
}

void CBossKey::Unregister(HWND window) {
  if (!m_Registered) return;
  m_Registered = UnregisterHotKey(window, kBossKeyId) == FALSE;
}
