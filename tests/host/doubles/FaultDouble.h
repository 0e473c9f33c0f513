// What the fault doubles of the module tests do: a module file whose factory is missing,
// returns 0, or raises a structured exception after setting the thread's last error.
#pragma once

#include <windows.h>

// The last error a throwing double leaves for the helper's catch-all to show.
constexpr DWORD kFaultDoubleLastError = ERROR_INVALID_DATA;
// The exception code a C++ exception of another compiler's runtime carries across modules.
constexpr DWORD kForeignCppException = 0xE06D7363;
