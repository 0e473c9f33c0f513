// Runs a module's factory so that a structured exception raised inside it (a crash, or a C++
// exception of a module built with another runtime) ends in the helper's catch-all instead of
// the process. C++ exceptions of this toolchain cannot cross a module boundary (each module
// carries its own runtime), so structured exceptions are the only ones a factory can let out.
#pragma once

#include <cstdint>

// Calls body(context). True when it returned; false when a structured exception left it, with
// *lastError set to the thread's last error at that point. A C++ exception of the program's own
// passes on to the caller. The thread's handler chain is as before on every way out. Without
// structured exceptions (the native builds of the portable core) it simply calls body.
#ifdef _WIN32
bool CallGuarded(void (*body)(void* context), void* context, unsigned long* lastError);
#else
inline bool CallGuarded(void (*body)(void* context), void* context, unsigned long*) {
  body(context);
  return true;
}
#endif

template <class Body>
bool RunGuarded(Body& body, unsigned long* lastError) {
  return CallGuarded([](void* context) { (*static_cast<Body*>(context))(); }, &body, lastError);
}
