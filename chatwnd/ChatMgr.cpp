#include "chatwnd/ChatMgr.h"

ChatMgr& ChatMgr::Instance() {
  static ChatMgr manager;
  return manager;
}

int ChatMgr::Init(HINSTANCE, HWND) { return 1; }
void ChatMgr::CreateSurfaces(ILogbook*) {}
void ChatMgr::ReleaseSurfaces() {}
void ChatMgr::Close() {}
void ChatMgr::RenderIfIndependent() {}
void ChatMgr::Paint() {}
void ChatMgr::SetInIndependentChat(bool) {}
bool ChatMgr::IsInIndependentChat() const { return false; }
bool ChatMgr::IsIndependentStyle() const { return false; }
