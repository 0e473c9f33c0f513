// The main window's caption buttons (minimize, maximize, close): small bitmaps drawn onto the
// skinned frame and tracked by the program itself, since the window has no system caption. All
// points are in window coordinates (origin at the window's top-left corner).
#pragma once

#include <windows.h>

#include <vector>

// Told when a caption button was clicked (pressed and released on it).
class ICaptionButtonListener {
 public:
  // Called by CCaptionButtonSet::OnMouseUp with the index of the button, in order of adding.
  virtual void OnCaptionButton(int index) = 0;

 protected:
  ~ICaptionButtonListener() = default;
};

struct CCaptionButton {
  int m_State = 0;  // 0 normal, 1 pressed
  RECT m_HitRect{};
  int m_NormalId = 0;
  int m_PressedId = 0;
  HBITMAP m_Normal = nullptr;
  HBITMAP m_Pressed = nullptr;
};

constexpr int kButtonNormal = 0;
constexpr int kButtonPressed = 1;

class CCaptionButtonSet {
 public:
  CCaptionButtonSet() = default;
  ~CCaptionButtonSet() { Clear(); }
  CCaptionButtonSet(const CCaptionButtonSet&) = delete;
  CCaptionButtonSet& operator=(const CCaptionButtonSet&) = delete;

  // Appends a button with its hit rectangle and the resource ids of its two bitmaps.
  void Add(const RECT& hitRect, int normalId, int pressedId);
  // Loads every button's two bitmaps from the window's module; the listener (owned by the
  // caller) hears the clicks until Clear.
  void Attach(HWND window, ICaptionButtonListener* listener);
  // Draws every button in its state onto dc (a window device context).
  void DrawAll(HDC dc);
  void Draw(HDC dc, int index);
  // The first button, in order of adding, whose hit rectangle holds point; -1 for none.
  int HitTest(POINT point) const;
  // Called by the window procedure with the mouse events of the frame and the client area.
  void OnMouseDown(POINT point);
  void OnMouseMove(POINT point);
  void OnMouseUp(POINT point);
  // Deletes the bitmaps and the buttons and forgets the window and the listener.
  void Clear();

  int State(int index) const { return m_Buttons[index].m_State; }
  int PressedIndex() const { return m_Pressed; }
  bool Tracking() const { return m_Tracking; }

 private:
  void Redraw(int index);

  std::vector<CCaptionButton> m_Buttons;
  HWND m_Window = nullptr;
  ICaptionButtonListener* m_Listener = nullptr;
  bool m_Tracking = false;
  int m_Pressed = -1;
};

// The main window's one set of caption buttons.
CCaptionButtonSet& TheCaptionButtons();

// Copies the whole of bitmap to (x, y) of dc; nothing for a null bitmap.
void DrawBitmap(HDC dc, int x, int y, HBITMAP bitmap);
