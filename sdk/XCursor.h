// A cursor of the toolkit, drawn by the game into its picture (the software cursor). Owned by
// the desktop.
#pragma once

#include <windows.h>

#include <cstdint>

class ICanvas;
class XCursorImage;

class XCursor {
 public:
  // Writes the cursor's rectangle: its position as (x, y, x + 1, y + 1).
  virtual void GetRect(RECT* rect) = 0;
  // Address of the hot spot (x, y) within the image; owned by the cursor.
  virtual const POINT* GetHotSpot() = 0;
  // The cursor's picture, or null when it has none.
  virtual XCursorImage* GetImage() = 0;
  // Draws the cursor at its position onto canvas.
  virtual void DrawOn(ICanvas* canvas) = 0;
  // Moves the cursor to (x, y) in game-picture coordinates.
  virtual void SetPosition(int32_t x, int32_t y) = 0;

 protected:
  ~XCursor() = default;
};
