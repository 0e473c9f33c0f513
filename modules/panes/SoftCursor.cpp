#include "modules/panes/SoftCursor.h"

void SoftCursor::GetRect(RECT* rect) {
  if (rect == nullptr) return;
  *rect = RECT{m_Position.x, m_Position.y, m_Position.x + 1, m_Position.y + 1};
}
