// Test support: whether a message box shows an icon (its static icon control is visible and
// holds an icon).
#pragma once

#include <windows.h>

namespace testsupport {

bool HasIcon(HWND dialog);

}  // namespace testsupport
