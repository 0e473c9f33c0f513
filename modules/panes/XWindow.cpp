/*
 * Holds the state of one pane: rectangle, visibility, alpha, trait bits and text lines. The
 * setters compare the new value with the stored one and count a draw change only when they differ,
 * while AddLine counts one on every call. The lines live in a PaneLines object that the window
 * owns from construction to destruction.
 */
#include "sdk/XWindow.h"

#include "modules/panes/DrawGeneration.h"
#include "modules/panes/PaneLines.h"

XWindow::XWindow(int32_t id, const RECT& rect, bool visible)
    : m_Id(id),
      m_Rect(rect),
      m_Visible(visible ? 1 : 0),
      m_Alpha(0),
      m_Traits(0),
      m_Lines(new PaneLines) {}

XWindow::~XWindow() { delete m_Lines; }

int32_t XWindow::IsVisible() { return m_Visible; }

void XWindow::SetAlpha(int32_t alpha) {
  if (alpha != m_Alpha) panes::CountDrawChange();
  m_Alpha = alpha;
}

void XWindow::SetWndTraits(int32_t traits, int32_t on) {
  // Only the bits given in traits are touched: with m_Traits 5, traits 4 and on 0, the result is
  // 1.
  const int32_t changed = on != 0 ? (m_Traits | traits) : (m_Traits & ~traits);
  if (changed != m_Traits) panes::CountDrawChange();
  m_Traits = changed;
}

int32_t XWindow::GetId() { return m_Id; }

void XWindow::Show(int32_t visible) {
  // Reduced to 0 or 1 first, so Show(5) on a visible window compares equal and counts no change.
  const int32_t shown = visible != 0 ? 1 : 0;
  if (shown != m_Visible) panes::CountDrawChange();
  m_Visible = shown;
}

void XWindow::SetRect(const RECT* rect) {
  if (rect == nullptr || EqualRect(rect, &m_Rect)) return;
  m_Rect = *rect;
  panes::CountDrawChange();
}

void XWindow::GetRect(RECT* rect) {
  if (rect != nullptr) *rect = m_Rect;
}

int32_t XWindow::GetAlpha() { return m_Alpha; }

int32_t XWindow::GetTraits() { return m_Traits; }

void XWindow::AddLine(const char* text, Colour565 colour) {
  m_Lines->Add(text, colour);
  panes::CountDrawChange();
}

void XWindow::ClearLines() {
  if (m_Lines->Count() != 0) panes::CountDrawChange();
  m_Lines->Clear();
}

int32_t XWindow::GetLineCount() { return static_cast<int32_t>(m_Lines->Count()); }

const char* XWindow::GetLineText(int32_t index) {
  // The sign is tested before the cast, since -1 as a size_t would become a huge index.
  const PaneLine* line = index >= 0 ? m_Lines->At(static_cast<size_t>(index)) : nullptr;
  return line != nullptr ? line->text.c_str() : nullptr;
}

Colour565 XWindow::GetLineColour(int32_t index) {
  const PaneLine* line = index >= 0 ? m_Lines->At(static_cast<size_t>(index)) : nullptr;
  return line != nullptr ? line->colour : 0;
}

PaneLines* XWindow::Lines() { return m_Lines; }
