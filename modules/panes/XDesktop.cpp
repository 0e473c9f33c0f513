#include "sdk/XDesktop.h"

#include <map>
#include <memory>

#include "modules/panes/DrawGeneration.h"
#include "modules/panes/PanePainter.h"
#include "modules/panes/SoftCursor.h"
#include "sdk/XFontCreate.h"
#include "sdk/XWindow.h"

namespace {

struct PaneDefault {
  int32_t id;
  RECT rect;
};

// The game's panes in the 800 x 600 picture: normal chat, system messages, the chat input
// bar and the loudspeaker.
constexpr PaneDefault kPanes[] = {
    {451, {10, 420, 330, 580}},
    {474, {10, 300, 330, 420}},
    {472, {10, 580, 330, 600}},
    {501, {10, 200, 330, 300}},
};

constexpr char kTextFace[] = "宋体";
constexpr int32_t kTextHeight = 12;

}  // namespace

struct XDesktop::State {
  std::map<int32_t, std::unique_ptr<XWindow>> windows;
  std::map<XWindow*, int32_t> traitChanges;
  XWindow toolTip{0, RECT{0, 0, 200, 40}, false};
  SoftCursor cursor;
  ICanvas* canvas = nullptr;
  bool independent = false;
  bool inIndependentChat = false;
};

XDesktop::XDesktop() : m_State(new State) {
  for (const PaneDefault& pane : kPanes)
    m_State->windows[pane.id] = std::make_unique<XWindow>(pane.id, pane.rect, true);
}

XDesktop::~XDesktop() { delete m_State; }

XDesktop* XDesktop::GetInstance() {
  static XDesktop desktop;
  return &desktop;
}

void XDesktop::SetCanvas(ICanvas* canvas) { m_State->canvas = canvas; }
ICanvas* XDesktop::GetCanvas() { return m_State->canvas; }
XCursor* XDesktop::GetCurrentCursor() { return &m_State->cursor; }
void XDesktop::SetIndependentStyle(bool independent) { m_State->independent = independent; }
void XDesktop::SetInIndependentChat(bool inside) { m_State->inIndependentChat = inside; }
bool XDesktop::IsIndependentStyle() { return m_State->independent; }
bool XDesktop::IsInIndependentChat() { return m_State->inIndependentChat; }
XWindow* XDesktop::GetSysToolTip() { return &m_State->toolTip; }
uint32_t XDesktop::GetDrawGeneration() { return panes::DrawGeneration(); }

int32_t XDesktop::GetTraitChangeDepth(XWindow* window) {
  auto found = m_State->traitChanges.find(window);
  return found != m_State->traitChanges.end() ? found->second : 0;
}

void XDesktop::EndTraitChange(XWindow* window) {
  auto found = m_State->traitChanges.find(window);
  if (found == m_State->traitChanges.end()) return;
  if (--found->second == 0) m_State->traitChanges.erase(found);
  panes::CountDrawChange();
}

void XDesktop::BeginTraitChange(XWindow* window) {
  if (window == nullptr) return;
  ++m_State->traitChanges[window];
  panes::CountDrawChange();
}

XWindow* XDesktop::GetWindowById(int32_t id) {
  auto found = m_State->windows.find(id);
  return found != m_State->windows.end() ? found->second.get() : nullptr;
}

ITTFont* XDesktop::GetTextFont() {
  return XFontCreate::GetInstance()->CreateFontA(kTextFace, kTextHeight, 0, 0, 0, 0,
                                                 kFontFlagsGame);
}

void XDesktop::DrawTo(ICanvas* canvas) {
  if (canvas == nullptr) return;
  ITTFont* font = GetTextFont();
  auto drawn = [this](XWindow& window) {
    return window.IsVisible() != 0 && GetTraitChangeDepth(&window) == 0;
  };
  for (auto& entry : m_State->windows)
    if (drawn(*entry.second)) PaintPane(canvas, *entry.second, font, kPaneStyle);
  if (drawn(m_State->toolTip)) PaintPane(canvas, m_State->toolTip, font, kToolTipStyle);
}
