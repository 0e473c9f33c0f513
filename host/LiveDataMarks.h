// The files the watcher saw change, kept until each has been quiet for a settle time (a save
// often writes twice). The watcher thread marks; the main thread takes; a small lock between.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CChangeMarks {
 public:
  // Called by the watcher thread: path changed at tick (milliseconds); a path marked again
  // waits for its latest change. Paths differing only in letter case are one file.
  void Mark(const std::string& path, uint32_t tick);
  // Called by the main thread: the paths whose latest change is at least settle milliseconds
  // before now, in the order first marked, each taken once.
  std::vector<std::string> TakeSettled(uint32_t now, uint32_t settle);
  // Whether anything is marked; a cheap test for every pass of the main loop.
  bool Any() const { return m_any.load(std::memory_order_acquire); }

 private:
  struct Mark_ {
    std::string path;
    uint32_t tick;
    uint64_t order;
  };
  std::mutex m_lock;
  std::map<std::string, Mark_> m_marks;  // keyed by the upper-cased path
  uint64_t m_next = 0;
  std::atomic<bool> m_any{false};
};
