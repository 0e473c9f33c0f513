/*
 * Builds a single top-level window in steps that share the stored class name and handle.
 * Registration and creation both use that name, so it must not change between them. Styling and
 * cutting the outline need the handle that creation stores, while the outline read needs no window
 * and can start earlier.
 */
#include "chatwnd/SysWindow.h"

#include <cstdio>

#include "shell/SkinRegion.h"

namespace {

constexpr WORD kIconResource = 224;
constexpr WORD kOutlineBitmapResource = 243;
constexpr DWORD kCreateStyle = 0x90CF0000;  // WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW
// WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX: no caption, no sizing frame.
constexpr LONG kFramelessStyle = 0x020B0000;
constexpr COLORREF kOutsideColour = RGB(255, 255, 255);
constexpr COLORREF kOutsideTolerance = RGB(0x10, 0x10, 0x10);

}  // namespace

SysWindow::SysWindow() { SetNames("SysWindow", "SysWindow"); }

SysWindow::~SysWindow() { Destroy(); }

void SysWindow::SetNames(const char* className, const char* title) {
  std::snprintf(m_ClassName, sizeof m_ClassName, "%s", className);
  std::snprintf(m_Title, sizeof m_Title, "%s", title);
}

bool SysWindow::RegisterClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kIconResource));
  windowClass.hIconSm = windowClass.hIcon;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = m_ClassName;
  return RegisterClassExA(&windowClass) != 0;
}

int SysWindow::Create(HINSTANCE instance, int showCommand, HWND parent) {
  // CW_USEDEFAULT picks no place or size for a WS_POPUP window, so the caller has to position it.
  m_Window = CreateWindowExA(0, m_ClassName, m_Title, kCreateStyle, CW_USEDEFAULT, 0,
                             CW_USEDEFAULT, 0, parent, nullptr, instance, nullptr);
  if (m_Window == nullptr) return 0;
  ShowWindow(m_Window, showCommand);
  UpdateWindow(m_Window);
  return 1;
}

void SysWindow::ApplyStyle() {
  SetWindowLongA(m_Window, GWL_STYLE, kFramelessStyle);
  // Windows keeps the old frame metrics until SWP_FRAMECHANGED makes it recalculate them; the
  // other flags make it ignore the zero position and size.
  SetWindowPos(m_Window, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

std::unique_ptr<COutlineRead> SysWindow::StartOutlineRead(HINSTANCE instance) {
  return std::make_unique<COutlineRead>(instance, kOutlineBitmapResource, kOutsideColour,
                                        kOutsideTolerance);
}

void SysWindow::CutOutline(COutlineRead& outlineRead) {
  SetWindowOutline(m_Window, outlineRead.Take().region);
}

void SysWindow::Destroy() {
  // Clearing the handle below lets the destructor run after an explicit Destroy without ending the
  // window twice.
  if (m_Window == nullptr) return;
  DestroyWindow(m_Window);
  m_Window = nullptr;
}
