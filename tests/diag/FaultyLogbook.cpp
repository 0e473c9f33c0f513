// Test doubles of Logbook.dll: one factory that fails and one that throws. Which one is built
// is chosen by ZO_FAULT (0: returns 0, 1: throws).
#include <stdexcept>

class ILogbook;

extern "C" __declspec(dllexport) int CreateLogbookObject(int, int, void*, int, const char*, void*,
                                                         int, ILogbook**) {
#if ZO_FAULT == 1
  throw std::runtime_error("factory failure");
#else
  return 0;
#endif
}
