// The software cursor: over the game picture the system cursor is hidden and the window
// toolkit's cursor is drawn into each frame instead. Draws the cursor onto a new frame,
// presents the frame to the main window, and can move the cursor between frames (on the
// cursor thread) with a save-under bitmap. Holds the presentation switch of the registry.
// Every drawing operation runs with the frame lock held.
#pragma once

#include <windows.h>

#include <cstdint>

class IBitmap;
class ICanvas;
class ILogbook;
class XCursor;

constexpr int32_t kGamePictureWidth = 800;
constexpr int32_t kGamePictureHeight = 600;
constexpr int32_t kSaveUnderSize = 100;

// The area a cursor covers: its image drawn with the hot spot at the cursor's position, one
// pixel wider on every side, clipped to the 800 x 600 game picture.
RECT CursorBox(XCursor& cursor);
// The screen cursor position in window's client coordinates, clamped to the game picture.
POINT GamePictureCursorPosition(HWND window);

class CCursorDrawer {
 public:
  CCursorDrawer() = default;
  CCursorDrawer(const CCursorDrawer&) = delete;
  CCursorDrawer& operator=(const CCursorDrawer&) = delete;

  // Called by the game initialisation with the main window it presents to: makes the
  // 100 x 100 save-under bitmap. False when the canvas library cannot make it (the cursor then
  // draws without saving).
  bool Create(ILogbook* trace, HWND window);
  // Called by the game application's Close: releases the bitmap and clears every state.
  void Reset();
  // The canvas the cursor was last drawn on (only while the game runs).
  void SetTarget(ICanvas* canvas);
  // Called by the frame tick for a frame drawn without the cursor: the cursor thread leaves
  // every canvas alone until the next frame with the cursor.
  void ForgetTarget();
  // Called by the frame tick on a freshly drawn frame: saves what lies under the cursor box
  // and draws the cursor.
  void DrawOnFrame(ICanvas* canvas);
  // Called by the frame tick: copies the 800 x 600 frame to the main window's client area,
  // unless presentation is switched off.
  void Present(ICanvas* canvas);
  // One pass of the cursor thread: when the mouse moved, restores the old box, draws the
  // cursor at the new place and presents only the union of both boxes.
  void MoveBetweenFrames();
  // Registry operation EnablePresentation: 0 stops presenting frames and moving the cursor.
  void EnablePresentation(int32_t value);
  // Allows the cursor thread's moves (nonzero); off initially.
  void EnableBetweenFrames(int32_t value) { m_BetweenFrames = value; }

 private:
  bool MayMoveBetweenFrames() const;

  HWND m_Window = nullptr;
  ICanvas* m_Target = nullptr;
  IBitmap* m_SaveUnder = nullptr;
  RECT m_Box{0, 0, 0, 0};
  POINT m_LastPosition{0, 0};
  int32_t m_BetweenFrames = 0;
};
