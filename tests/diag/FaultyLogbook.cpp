// Test doubles of Logbook.dll: a factory that fails, one that throws a C++ exception and one
// that raises a structured exception (as a module built with another runtime throws). Which one
// is built is chosen by ZO_FAULT (0: returns 0, 1: throws, 2: raises).
#include <windows.h>

#include <stdexcept>

class ILogbook;

extern "C" __declspec(dllexport) int CreateLogbookObject(int, int, void*, int, const char*, void*,
                                                         int, ILogbook**) {
#if ZO_FAULT == 1
  throw std::runtime_error("factory failure");
#elif ZO_FAULT == 2
  RaiseException(0xE06D7363, 0, 0, nullptr);
  return 1;
#else
  return 0;
#endif
}
