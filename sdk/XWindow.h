// A window of the toolkit (a chat pane, the system tooltip). Windows belong to the desktop and
// live as long as Panes.dll; the game never makes or ends one.
#pragma once

#include <windows.h>

#include <cstdint>

#include "sdk/PanesApi.h"

constexpr int32_t kWndTraitIndependent = 1024;

class PANES_API XWindow {
 public:
  XWindow(int32_t id, const RECT& rect, bool visible);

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

 private:
  int32_t m_Id;
  RECT m_Rect;
  int32_t m_Visible;
  int32_t m_Alpha;
  int32_t m_Traits;
};
