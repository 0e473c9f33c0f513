/*
 * Forwards each call to the program's global objects and looks them up anew every time, so the
 * single host, made when GameChatHost() is first called, holds no state of its own.
 */
#include "chatwnd/ChatHost.h"

#include "app/GameApp.h"
#include "host/Global.h"
#include "sdk/XDesktop.h"
#include "shell/DisplayMode.h"

namespace {

class CGameChatHost final : public IChatHost {
 public:
  XDesktop* Desktop() override { return XDesktop::GetInstance(); }
  IParley* Parley() override { return TheGlobal().GetParley(); }
  bool IsFullScreen() override { return CDisplayMode::Instance().IsFullScreen() != 0; }
  void OnMessage(const GameMessage& message) override { TheGameApp().OnMessage(&message); }
};

}  // namespace

IChatHost& GameChatHost() {
  static CGameChatHost host;
  return host;
}
