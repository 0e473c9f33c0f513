/*
 * Draws the toolkit's cursor into the game picture and keeps the pixels beneath it, so that the
 * cursor can move without a new frame. DrawOnFrame records the box and its saved pixels, SetTarget
 * names the canvas, and MoveBetweenFrames uses all three to erase the old cursor and draw the
 * next. They must therefore belong to the same canvas. Present copies the whole picture to the
 * window, while a move copies only the changed part.
 */
#include "shell/CursorDrawer.h"

#include <algorithm>

#include "chatwnd/ChatMgr.h"
#include "host/Global.h"
#include "host/Presentation.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/XCursor.h"
#include "sdk/XCursorImage.h"
#include "sdk/XDesktop.h"
#include "shell/ShellState.h"

RECT CursorBox(XCursor& cursor) {
  RECT box{0, 0, 0, 0};
  cursor.GetRect(&box);
  if (XCursorImage* image = cursor.GetImage()) {
    // The toolkit draws the image with its hot spot at the position: the box is the image's
    // place, one pixel wider on every side.
    const int32_t width = image->GetWidth();
    const int32_t height = image->GetHeight();
    box.left -= 1;
    box.top -= 1;
    // The left edge has already moved by one, so adding 2 leaves one pixel on each side: an image
    // 32 wide at x = 100 gives 99 to 133.
    box.right = box.left + width + 2;
    box.bottom = box.top + height + 2;
    if (const POINT* hotSpot = cursor.GetHotSpot()) OffsetRect(&box, -hotSpot->x, -hotSpot->y);
  }
  box.left = std::max<LONG>(box.left, 0);
  box.top = std::max<LONG>(box.top, 0);
  box.right = std::min<LONG>(box.right, kGamePictureWidth);
  box.bottom = std::min<LONG>(box.bottom, kGamePictureHeight);
  return box;
}

POINT GamePictureCursorPosition(HWND window) {
  POINT position{0, 0};
  GetCursorPos(&position);
  ScreenToClient(window, &position);
  // The limits 800 and 600 are themselves allowed: at x = 800 with a hot spot of 0, CursorBox
  // still gives a column from 799 to 800.
  position.x = std::clamp<LONG>(position.x, 0, kGamePictureWidth);
  position.y = std::clamp<LONG>(position.y, 0, kGamePictureHeight);
  return position;
}

namespace {

XCursor* CurrentCursor() {
  XDesktop* desktop = XDesktop::GetInstance();
  return desktop != nullptr ? desktop->GetCurrentCursor() : nullptr;
}

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// Copies the box's pixels of canvas's surface into the save-under bitmap at (0, 0).
void SaveBox(IBitmap* saveUnder, ICanvas* canvas, const RECT& box) {
  IBitmap* surface = canvas->GetSurface();
  if (saveUnder == nullptr || surface == nullptr) return;
  saveUnder->CopyFrom(0, 0, Width(box), Height(box), surface, box.left, box.top, 0);
}

}  // namespace

bool CCursorDrawer::Create(ILogbook*, HWND window) {
  m_Window = window;
  // An existing bitmap is kept, so calling this again only changes the window and sets the size
  // anew.
  if (m_SaveUnder == nullptr && !TheGlobal().Easel().CreateBitmap(&m_SaveUnder)) return false;
  m_SaveUnder->SetSize(kSaveUnderSize, kSaveUnderSize);
  return true;
}

void CCursorDrawer::Reset() {
  if (m_SaveUnder != nullptr) m_SaveUnder->Release();
  m_SaveUnder = nullptr;
  m_Target = nullptr;
  m_Box = RECT{0, 0, 0, 0};
  m_LastPosition = POINT{0, 0};
  m_BetweenFrames = 0;
  presentation::Reset();
}

void CCursorDrawer::SetTarget(ICanvas* canvas) {
  if (RunningFlag() != 0) m_Target = canvas;
}

void CCursorDrawer::ForgetTarget() {
  // A null target makes MayMoveBetweenFrames refuse, so the old box is not restored onto a canvas
  // it was not saved from.
  m_Target = nullptr;
  m_Box = RECT{0, 0, 0, 0};
}

void CCursorDrawer::DrawOnFrame(ICanvas* canvas) {
  XCursor* cursor = CurrentCursor();
  if (cursor == nullptr || canvas == nullptr) return;
  const POINT position = GamePictureCursorPosition(m_Window);
  cursor->SetPosition(position.x, position.y);
  m_LastPosition = position;
  if (RunningFlag() != 0) {
    m_Box = CursorBox(*cursor);
    // Saved before DrawOn; otherwise the saved pixels would contain the cursor itself.
    SaveBox(m_SaveUnder, canvas, m_Box);
  }
  cursor->DrawOn(canvas);
}

void CCursorDrawer::Present(ICanvas* canvas) {
  if (presentation::Flag() == 0 || canvas == nullptr) return;
  HDC dc = GetDC(m_Window);
  if (dc == nullptr) return;
  canvas->CopyToDC(dc, 0, 0, 0, 0, kGamePictureWidth, kGamePictureHeight);
  ReleaseDC(m_Window, dc);
}

bool CCursorDrawer::MayMoveBetweenFrames() const {
  ChatMgr& chat = ChatMgr::Instance();
  if (chat.IsIndependentStyle() && chat.IsInIndependentChat()) return false;
  return IsIconic(m_Window) == FALSE && presentation::Flag() != 0 && m_BetweenFrames != 0 &&
         RunningFlag() != 0 && InputActiveFlag() != 0 && m_Target != nullptr;
}

void CCursorDrawer::MoveBetweenFrames() {
  if (!MayMoveBetweenFrames()) return;
  const POINT position = GamePictureCursorPosition(m_Window);
  // An unmoved mouse ends the pass before any pixel is touched.
  if (position.x == m_LastPosition.x && position.y == m_LastPosition.y) return;
  m_LastPosition = position;
  XCursor* cursor = CurrentCursor();
  if (cursor == nullptr) return;
  cursor->SetPosition(position.x, position.y);
  const RECT newBox = CursorBox(*cursor);

  // The old box is restored before the new one is saved. Where the two overlap, the opposite order
  // would save parts of the old cursor and paint them back on the next move.
  IBitmap* surface = m_Target->GetSurface();
  if (surface != nullptr && m_SaveUnder != nullptr)
    surface->CopyFrom(m_Box.left, m_Box.top, Width(m_Box), Height(m_Box), m_SaveUnder, 0, 0, 0);
  // The union brings both the erased and the newly drawn cursor to the window in one copy: boxes
  // from 99 to 133 and from 109 to 143 give 99 to 143.
  RECT presented;
  UnionRect(&presented, &m_Box, &newBox);

  m_Box = newBox;
  SaveBox(m_SaveUnder, m_Target, m_Box);
  cursor->DrawOn(m_Target);
  HDC dc = GetDC(m_Window);
  if (dc == nullptr) return;
  m_Target->CopyToDC(dc, presented.left, presented.top, presented.left, presented.top,
                     Width(presented), Height(presented));
  ReleaseDC(m_Window, dc);
}

void CCursorDrawer::EnablePresentation(int32_t value) { presentation::SetFlag(value); }
