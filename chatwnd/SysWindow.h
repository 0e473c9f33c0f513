// A plain top-level window of the program: its class, its creation, its frameless style and its
// outline cut from a bitmap resource. Owns the window it creates.
#pragma once

#include <windows.h>

#include <memory>

#include "shell/OutlineRead.h"

class SysWindow {
 public:
  SysWindow();
  ~SysWindow();
  SysWindow(const SysWindow&) = delete;
  SysWindow& operator=(const SysWindow&) = delete;

  // Sets the class name and the title (each cut to 63 bytes).
  void SetNames(const char* className, const char* title);
  // Registers the window class with procedure; false when it cannot be registered (also when
  // the class exists already).
  bool RegisterClass(HINSTANCE instance, WNDPROC procedure);
  // Creates the window owned by parent and shows it with showCommand. 1 on success, 0 when the
  // window cannot be created.
  int Create(HINSTANCE instance, int showCommand, HWND parent);
  // Removes the caption and the sizing frame and lets the frame change take effect.
  void ApplyStyle();
  // Starts reading the outline of bitmap resource 243 of instance (white is outside) on a
  // helper thread, so that it is cut while the window is made.
  static std::unique_ptr<COutlineRead> StartOutlineRead(HINSTANCE instance);
  // Cuts the window's outline as read; the window owns the region. Without the bitmap the
  // window stays rectangular.
  void CutOutline(COutlineRead& outlineRead);
  // Ends the window, if any.
  void Destroy();
  // The created window, or null.
  HWND GetWindow() const { return m_Window; }

 private:
  char m_ClassName[64];
  char m_Title[64];
  HWND m_Window = nullptr;
};
