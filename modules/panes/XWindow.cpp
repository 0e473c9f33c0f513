#include "sdk/XWindow.h"

XWindow::XWindow(int32_t id, const RECT& rect, bool visible)
    : m_Id(id), m_Rect(rect), m_Visible(visible ? 1 : 0), m_Alpha(0), m_Traits(0) {}

int32_t XWindow::IsVisible() { return m_Visible; }

void XWindow::SetAlpha(int32_t alpha) { m_Alpha = alpha; }

void XWindow::SetWndTraits(int32_t traits, int32_t on) {
  m_Traits = on != 0 ? (m_Traits | traits) : (m_Traits & ~traits);
}

int32_t XWindow::GetId() { return m_Id; }

void XWindow::Show(int32_t visible) { m_Visible = visible != 0 ? 1 : 0; }

void XWindow::SetRect(const RECT* rect) {
  if (rect != nullptr) m_Rect = *rect;
}

void XWindow::GetRect(RECT* rect) {
  if (rect != nullptr) *rect = m_Rect;
}

int32_t XWindow::GetAlpha() { return m_Alpha; }

int32_t XWindow::GetTraits() { return m_Traits; }
