/*
 * Finds the chat panes by id at each write, so a line for a pane that does not exist is dropped. A
 * system notice goes into its pane first and is then read back for the banner. Draw paints the
 * desktop's windows before the banner, which therefore lies on top. The attached chat manager
 * decides whether the panes are independent; without one, the desktop's own style does.
 */
#include "modules/parley/ChatClient.h"

#include <windows.h>

#include "modules/common/StandIn.h"
#include "sdk/IChatMgr.h"
#include "sdk/XDesktop.h"
#include "sdk/XWindow.h"

namespace {

constexpr Colour565 kChatColour = MakeColour565(232, 232, 232);
constexpr Colour565 kSystemColour = MakeColour565(255, 210, 44);
constexpr Colour565 kWelcomeColour = MakeColour565(120, 220, 255);

XWindow* Pane(int32_t id) { return XDesktop::GetInstance()->GetWindowById(id); }

void AddLine(int32_t paneId, const char* text, Colour565 colour) {
  if (XWindow* pane = Pane(paneId)) pane->AddLine(text, colour);
}

}  // namespace

void CChatClient::Release() {
  standin::Record("release Parley");
  delete this;
}

bool CChatClient::PanesAreIndependent() {
  if (m_ChatMgr != nullptr) return m_ChatMgr->IsIndependentStyle() != 0;
  return XDesktop::GetInstance()->IsIndependentStyle();
}

void CChatClient::Draw(ICanvas* canvas) {
  if (canvas == nullptr) return;
  // The flag is not cleared again, so the window is shown at most once per client, even if the
  // style changes later.
  if (!m_ChatWindowOpened && m_ChatMgr != nullptr && m_ChatMgr->IsIndependentStyle() != 0) {
    m_ChatWindowOpened = true;
    // Shown without taking the activation: the game window keeps the keyboard.
    m_ChatMgr->SetVisible(SW_SHOWNA);
  }
  if (!PanesAreIndependent()) XDesktop::GetInstance()->DrawTo(canvas);
  m_Banner.Draw(canvas, GetTickCount());
}

void CChatClient::ShowNotice(int32_t kind, const char* text) {
  standin::Record("notice Parley %d %s", kind, standin::Shown(text));
  if (text == nullptr) return;
  if (kind != kSystemNotice) {
    AddLine(kNormalPane, text, kChatColour);
    return;
  }
  // Without a system pane there is no banner either, because its text is read from the pane.
  XWindow* pane = Pane(kSystemPane);
  if (pane == nullptr) return;
  // The newest line has index count - 1, so 4 when the pane holds 5 lines. An empty pane would
  // give -1, a null text and thus no banner.
  pane->AddLine(text, kSystemColour);
  // The banner shows the line as the pane keeps it (bounded).
  m_Banner.Show(pane->GetLineText(pane->GetLineCount() - 1), GetTickCount());
}

void CChatClient::WriteWelcome() {
  AddLine(kNormalPane, "欢迎来到 ZunoOrvia 的世界！", kWelcomeColour);
  AddLine(kNormalPane, "Welcome to the world of ZunoOrvia!", kWelcomeColour);
  AddLine(kSystemPane, "[系统] 聊天频道已就绪，祝您旅途愉快。", kSystemColour);
  AddLine(kSystemPane, "[System] Chat is ready. Have a good journey.", kSystemColour);
}
