/*
 * Walks the dialog's child windows until one is a visible static icon control that answers
 * STM_GETICON with an icon.
 */
#include "tests/support/DialogIcon.h"

namespace testsupport {
namespace {

BOOL CALLBACK FindIcon(HWND child, LPARAM param) {
  char cls[32];
  GetClassNameA(child, cls, sizeof cls);
  const LONG style = GetWindowLongA(child, GWL_STYLE);
  if (lstrcmpiA(cls, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
      SendMessageA(child, STM_GETICON, 0, 0) != 0) {
    *reinterpret_cast<bool*>(param) = true;
    // Stops the enumeration; found keeps its initial false when no child gets here.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool HasIcon(HWND dialog) {
  bool found = false;
  EnumChildWindows(dialog, FindIcon, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace testsupport
