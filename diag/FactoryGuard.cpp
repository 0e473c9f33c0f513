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

// Puts the thread's handler chain back to the head it had on entry, on every way out: also
// when an exception of the program's own runtime leaves the body past the guard frame.
class ChainHeadRestorer {
 public:
  explicit ChainHeadRestorer(GuardFrame* head) : m_Head(head) {}
  ~ChainHeadRestorer() { __writefsdword(0, reinterpret_cast<DWORD>(m_Head)); }
  ChainHeadRestorer(const ChainHeadRestorer&) = delete;
  ChainHeadRestorer& operator=(const ChainHeadRestorer&) = delete;

 private:
  GuardFrame* m_Head;
};

}  // namespace

bool CallGuarded(void (*body)(void* context), void* context, unsigned long* lastError) {
  volatile GuardFrame frame{};
  GuardFrame& guard = const_cast<GuardFrame&>(frame);
  guard.handler = reinterpret_cast<void*>(&GuardHandler);
  guard.next = reinterpret_cast<GuardFrame*>(__readfsdword(0));
  const ChainHeadRestorer restorer(guard.next);
  __writefsdword(0, reinterpret_cast<DWORD>(&guard));
  if (setjmp(guard.resume) == 0) {
    body(context);
    return true;
  }
  *lastError = GetLastError();
  return false;
}
