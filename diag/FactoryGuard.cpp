#include "diag/FactoryGuard.h"

#include <windows.h>

#include <intrin.h>
#include <setjmp.h>

namespace {

// An exception registration record of the thread's handler chain (fs:[0]) with the place to
// return to. The record comes first: the handler receives its address.
struct GuardFrame {
  GuardFrame* next;
  void* handler;
  jmp_buf resume;
};

EXCEPTION_DISPOSITION __cdecl GuardHandler(EXCEPTION_RECORD* record, void* frame, CONTEXT*,
                                           void*) {
  if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND))
    return ExceptionContinueSearch;
  // longjmp unwinds the frames above this one (their handlers run) and restores the chain.
  longjmp(static_cast<GuardFrame*>(frame)->resume, 1);
}

}  // namespace

bool CallGuarded(void (*body)(void* context), void* context, unsigned long* lastError) {
  volatile GuardFrame frame{};
  GuardFrame& guard = const_cast<GuardFrame&>(frame);
  guard.handler = reinterpret_cast<void*>(&GuardHandler);
  guard.next = reinterpret_cast<GuardFrame*>(__readfsdword(0));
  __writefsdword(0, reinterpret_cast<DWORD>(&guard));
  if (setjmp(guard.resume) == 0) {
    body(context);
    __writefsdword(0, reinterpret_cast<DWORD>(guard.next));
    return true;
  }
  *lastError = GetLastError();
  __writefsdword(0, reinterpret_cast<DWORD>(guard.next));
  return false;
}
