// A window of the toolkit (a chat pane, the system tooltip). Windows belong to the desktop and
// live as long as Panes.dll; the game never makes or ends one.
#pragma once

#include <windows.h>

#include <cstdint>

#include "sdk/Colour565.h"
#include "sdk/PanesApi.h"

class PaneLines;

constexpr int32_t kWndTraitIndependent = 1024;

class PANES_API XWindow {
 public:
  XWindow(int32_t id, const RECT& rect, bool visible);
  ~XWindow();
  XWindow(const XWindow&) = delete;
  XWindow& operator=(const XWindow&) = delete;

  // Nonzero when the window is shown.
  int32_t IsVisible();
  // Opacity of the whole window: 0 (drawn opaque) or 128 (half transparent).
  void SetAlpha(int32_t alpha);
  // Turns the trait bits on (nonzero) or off; 1024 lets the window live in the independent chat
  // window. Called between the desktop's BeginTraitChange and EndTraitChange.
  void SetWndTraits(int32_t traits, int32_t on);

  // The window's id (451, 472, 474, 501; 0 for the system tooltip).
  virtual int32_t GetId();
  // Shows (nonzero) or hides the window.
  virtual void Show(int32_t visible);
  // Moves and sizes the window: rect is (left, top, right, bottom) in desktop coordinates.
  virtual void SetRect(const RECT* rect);
  // Writes the window's rectangle into *rect.
  virtual void GetRect(RECT* rect);
  virtual int32_t GetAlpha();
  virtual int32_t GetTraits();

  // Text lines shown in the window, the newest at the bottom. AddLine copies text (CP936, at
  // most 255 bytes, cut on a character boundary; null is an empty line); the window keeps the
  // newest 100 lines.
  void AddLine(const char* text, Colour565 colour);
  void ClearLines();
  int32_t GetLineCount();
  // Text and colour of line index (0 the oldest); null and 0 past the end. The text stays valid
  // until the line leaves the history.
  const char* GetLineText(int32_t index);
  Colour565 GetLineColour(int32_t index);
  // The toolkit's own access to the lines (drawing); owned by the window.
  PaneLines* Lines();

 private:
  int32_t m_Id;
  RECT m_Rect;
  int32_t m_Visible;
  int32_t m_Alpha;
  int32_t m_Traits;
  PaneLines* m_Lines;
};
