// One piece of work on a thread of its own while its maker goes on (Win32): the start reads
// and decodes its pictures this way beside its other steps. Join waits for the work and throws
// again what it threw; Abandon (and the end of the object) only waits for a running work and
// drops what it threw. When no thread can be made, the work runs inside Join. Header-only.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <utility>

class CHelperThread {
 public:
  // Starts work (its captures must outlive the object).
  explicit CHelperThread(std::function<void()> work) : m_Work(std::move(work)) {
    m_Thread = CreateThread(nullptr, 0, &CHelperThread::ThreadMain, this, 0, nullptr);
  }
  ~CHelperThread() { Abandon(); }
  CHelperThread(const CHelperThread&) = delete;
  CHelperThread& operator=(const CHelperThread&) = delete;

  // Called by the maker once it needs the work done: waits for it (or runs it), then throws
  // what it threw.
  void Join() {
    if (m_Thread == nullptr && m_Work) Run();
    WaitForThread();
    if (m_Thrown) std::rethrow_exception(std::exchange(m_Thrown, nullptr));
  }
  // Called by a maker that ends without the result: waits for a running work; a work that
  // never started is not run, and what the work threw is dropped.
  void Abandon() noexcept {
    WaitForThread();
    m_Thrown = nullptr;
  }

 private:
  void WaitForThread() noexcept {
    if (m_Thread != nullptr) {
      WaitForSingleObject(m_Thread, INFINITE);
      CloseHandle(m_Thread);
      m_Thread = nullptr;
    }
    m_Work = nullptr;
  }
  static DWORD WINAPI ThreadMain(LPVOID self) {
    static_cast<CHelperThread*>(self)->Run();
    return 0;
  }
  void Run() {
    try {
      m_Work();
    } catch (...) {
      m_Thrown = std::current_exception();
    }
  }

  std::function<void()> m_Work;
  std::exception_ptr m_Thrown;
  HANDLE m_Thread = nullptr;
};
