/*
 * Draws bitmap buttons on a window's frame and turns mouse events into clicks. Add must come
 * before Attach, which loads pictures only for the buttons already in the list. A press stores the
 * button's index and captures the mouse, moves switch its picture as the pointer leaves and
 * returns, and the release tells the listener only when it lands on the same button.
 */
#include "shell/CaptionButtons.h"

void DrawBitmap(HDC dc, int x, int y, HBITMAP bitmap) {
  if (dc == nullptr || bitmap == nullptr) return;
  BITMAP info{};
  if (GetObjectA(bitmap, sizeof info, &info) == 0) return;
  HDC memory = CreateCompatibleDC(dc);
  if (memory == nullptr) return;
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  // The previous bitmap goes back first, because a bitmap still selected into a device context
  // cannot be deleted by its owner.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

CCaptionButtonSet& TheCaptionButtons() {
  static CCaptionButtonSet buttons;
  return buttons;
}

void CCaptionButtonSet::Add(const RECT& hitRect, int normalId, int pressedId) {
  CCaptionButton button;
  button.m_HitRect = hitRect;
  button.m_NormalId = normalId;
  button.m_PressedId = pressedId;
  m_Buttons.push_back(button);
}

void CCaptionButtonSet::Attach(HWND window, ICaptionButtonListener* listener) {
  m_Window = window;
  m_Listener = listener;
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  for (CCaptionButton& button : m_Buttons) {
    button.m_Normal = LoadBitmapA(instance, MAKEINTRESOURCEA(button.m_NormalId));
    button.m_Pressed = LoadBitmapA(instance, MAKEINTRESOURCEA(button.m_PressedId));
  }
}

void CCaptionButtonSet::DrawAll(HDC dc) {
  for (int index = 0; index < static_cast<int>(m_Buttons.size()); ++index) Draw(dc, index);
}

void CCaptionButtonSet::Draw(HDC dc, int index) {
  if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return;
  const CCaptionButton& button = m_Buttons[index];
  const int x = button.m_HitRect.left;
  const int y = button.m_HitRect.top;
  if (button.m_State == kButtonNormal) DrawBitmap(dc, x, y, button.m_Normal);
  if (button.m_State == kButtonPressed) DrawBitmap(dc, x, y, button.m_Pressed);
}

int CCaptionButtonSet::HitTest(POINT point) const {
  // PtInRect leaves out the right and bottom edges: a rectangle from 10 to 20 holds x = 10 to 19.
  for (int index = 0; index < static_cast<int>(m_Buttons.size()); ++index)
    if (PtInRect(&m_Buttons[index].m_HitRect, point)) return index;
  return -1;
}

void CCaptionButtonSet::Redraw(int index) {
  if (m_Window == nullptr) return;
  // The window's device context starts at its top-left corner, as the hit rectangles do; GetDC
  // would start at the client area and shift the picture.
  HDC dc = GetWindowDC(m_Window);
  Draw(dc, index);
  ReleaseDC(m_Window, dc);
}

void CCaptionButtonSet::OnMouseDown(POINT point) {
  m_Tracking = true;
  const int hit = HitTest(point);
  if (hit < 0) return;
  m_Pressed = hit;
  m_Buttons[hit].m_State = kButtonPressed;
  Redraw(hit);
  if (m_Window == nullptr) return;
  UpdateWindow(m_Window);
  // Capture keeps moves and the release coming to this window when the pointer leaves it, so the
  // press can end.
  SetCapture(m_Window);
}

void CCaptionButtonSet::OnMouseMove(POINT point) {
  if (m_Pressed < 0) return;
  CCaptionButton& pressed = m_Buttons[m_Pressed];
  const int hit = HitTest(point);
  if (hit < 0 && pressed.m_State == kButtonPressed) {
    pressed.m_State = kButtonNormal;
    Redraw(m_Pressed);
  } else if (hit == m_Pressed && m_Tracking && pressed.m_State != kButtonPressed) {
    pressed.m_State = kButtonPressed;
    Redraw(m_Pressed);
  }
}

void CCaptionButtonSet::OnMouseUp(POINT point) {
  m_Tracking = false;
  if (m_Pressed < 0) return;
  const int pressed = m_Pressed;
  if (m_Buttons[pressed].m_State != kButtonNormal) {
    m_Buttons[pressed].m_State = kButtonNormal;
    Redraw(pressed);
  }
  ReleaseCapture();
  // Cleared before the listener runs, so a callback may even call Clear: no member is used after
  // it.
  m_Pressed = -1;
  if (HitTest(point) == pressed && m_Listener != nullptr) m_Listener->OnCaptionButton(pressed);
}

void CCaptionButtonSet::Clear() {
  for (CCaptionButton& button : m_Buttons) {
    if (button.m_Normal != nullptr) DeleteObject(button.m_Normal);
    if (button.m_Pressed != nullptr) DeleteObject(button.m_Pressed);
  }
  m_Buttons.clear();
  m_Window = nullptr;
  m_Listener = nullptr;
  m_Tracking = false;
  // Without this, a later mouse move would index the emptied list.
  m_Pressed = -1;
}
