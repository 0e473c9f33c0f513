// A module file of the fault tests, built once per module and fault. Its factory takes no
// arguments: the caller cleans the stack (cdecl), so any argument list may be passed to it.
//   ZO_DOUBLE_NOEXPORT   the file lacks the factory (it exports something else)
//   ZO_DOUBLE_ZERO       the factory returns 0 (a null interface for return-value factories)
//   ZO_DOUBLE_THROWS     the factory raises a structured exception
// ZO_FACTORY names the export, ZO_FACTORY2 a second one of the same file.
#include "tests/host/doubles/FaultDouble.h"

#if defined(ZO_DOUBLE_NOEXPORT)

extern "C" __declspec(dllexport) int UnrelatedExport() { return 1; }

#else

namespace {

int Answer() {
#if defined(ZO_DOUBLE_THROWS)
  SetLastError(kFaultDoubleLastError);
  RaiseException(kForeignCppException, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#endif
  return 0;
}

}  // namespace

extern "C" __declspec(dllexport) int ZO_FACTORY() { return Answer(); }
#if defined(ZO_FACTORY2)
extern "C" __declspec(dllexport) int ZO_FACTORY2() { return Answer(); }
#endif

#endif
