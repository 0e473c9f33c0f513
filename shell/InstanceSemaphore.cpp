/*
 * Claims one slot of a named semaphore at construction and gives it back at destruction; processes
 * that use the same name share the count.
 */
#include "shell/InstanceSemaphore.h"

const char kInstanceSemaphoreName[] = "3cd5483b-a99a-4f5f-a74b-d941ea95a577";

CInstanceSemaphore& CInstanceSemaphore::Instance() {
  static CInstanceSemaphore semaphore(kInstanceSemaphoreName);
  return semaphore;
}

CInstanceSemaphore::CInstanceSemaphore(const char* name) {
  m_Semaphore = CreateSemaphoreA(nullptr, kSlots, kSlots, name);
  // The zero timeout makes a full semaphore fail at once instead of blocking.
  m_Acquired = m_Semaphore != nullptr && WaitForSingleObject(m_Semaphore, 0) == WAIT_OBJECT_0;
}

CInstanceSemaphore::~CInstanceSemaphore() {
  if (m_Acquired) ReleaseSemaphore(m_Semaphore, 1, nullptr);
  if (m_Semaphore != nullptr) CloseHandle(m_Semaphore);
}
