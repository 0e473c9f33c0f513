// The chat client: writes chat lines and notices into the toolkit's chat panes, draws the panes
// into the game picture while they live there, and shows system notices as a banner.
#pragma once

#include <cstdint>

#include "modules/parley/NoticeBanner.h"
#include "sdk/IParley.h"

class CChatClient final : public IParley {
 public:
  static constexpr int32_t kNormalPane = 451;
  static constexpr int32_t kSystemPane = 474;
  static constexpr int32_t kSystemNotice = 2;

  void Release() override;
  // Draws the toolkit's windows (unless the panes live in the independent chat window) and the
  // current notice banner. The first frame with the panes in the independent style shows the
  // independent chat window (the client opens its chat once the game draws), without taking the
  // activation from the game window.
  void Draw(ICanvas* canvas) override;
  void AttachChatMgr(IChatMgr* manager) override { m_ChatMgr = manager; }
  // Kind 2: a line in the system pane and the banner; any other kind: a line in the normal
  // chat pane. The pane keeps a bounded copy; null texts are ignored.
  void ShowNotice(int32_t kind, const char* text) override;

  // The greeting a player sees in the chat panes at start.
  void WriteWelcome();

 private:
  bool PanesAreIndependent();

  IChatMgr* m_ChatMgr = nullptr;
  bool m_ChatWindowOpened = false;
  NoticeBanner m_Banner;
};
