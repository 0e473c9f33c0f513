// Fallback instance limit when the process list cannot be read: a named semaphore of four
// slots, one held by each running copy until it exits.
#pragma once

#include <windows.h>

class CInstanceSemaphore {
 public:
  // The process's one instance, built on first use and destroyed at exit.
  static CInstanceSemaphore& Instance();
  // True when this process holds one of the four slots.
  bool IsAcquired() const { return m_Acquired != 0; }

  explicit CInstanceSemaphore(const char* name);
  ~CInstanceSemaphore();
  CInstanceSemaphore(const CInstanceSemaphore&) = delete;
  CInstanceSemaphore& operator=(const CInstanceSemaphore&) = delete;

  static constexpr LONG kSlots = 4;

 private:
  unsigned char m_Acquired = 0;
  HANDLE m_Semaphore = nullptr;
};

extern const char kInstanceSemaphoreName[];
