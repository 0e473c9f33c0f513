// The toolkit's desktop: the one root of every toolkit window, the current cursor and the
// system tooltip. A singleton of Panes.dll.
#pragma once

#include <cstdint>

#include "sdk/PanesApi.h"

class ICanvas;
class ITTFont;
class XCursor;
class XWindow;

class PANES_API XDesktop {
 public:
  // The desktop singleton (made on first use; never null).
  static XDesktop* GetInstance();

  // Called after each swap of the game canvases: the desktop draws into canvas from now on.
  void SetCanvas(ICanvas* canvas);
  ICanvas* GetCanvas();
  // The cursor being shown (never null in this toolkit).
  XCursor* GetCurrentCursor();
  // The chat-window manager switches the chat panes between the game picture and the
  // independent window, and says whether the mouse is in the independent window.
  void SetIndependentStyle(bool independent);
  void SetInIndependentChat(bool inside);
  bool IsIndependentStyle();
  bool IsInIndependentChat();
  // The system tooltip window, or null.
  XWindow* GetSysToolTip();
  // Counts the changes of what DrawTo draws (a window shown, hidden, moved, given a line, ...):
  // while it stays the same, DrawTo draws the same picture.
  uint32_t GetDrawGeneration();

  // Number of BeginTraitChange calls for window not yet ended.
  virtual int32_t GetTraitChangeDepth(XWindow* window);
  // Ends a trait change begun with BeginTraitChange; the window is drawn again.
  virtual void EndTraitChange(XWindow* window);
  // Begins changing window's traits; the window is not drawn until EndTraitChange.
  virtual void BeginTraitChange(XWindow* window);
  // The window with id, or null.
  virtual XWindow* GetWindowById(int32_t id);
  // Draws every shown window not in a trait change into canvas, in ascending id order and the
  // system tooltip last: a dark panel blended by the window's alpha (0 opaque, 128 half; the
  // canvas's FillRect mode 3 with opacity 256 - alpha, at most 255), a thin border and the
  // window's text lines, the newest at the bottom, cut to the window. Null draws nothing.
  virtual void DrawTo(ICanvas* canvas);

  // The font the windows' text is drawn in ("宋体", 12 pixels; owned by the toolkit), or null
  // when GDI cannot make it.
  ITTFont* GetTextFont();

 private:
  XDesktop();
  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  struct State;
  State* m_State;
};
