/*
 * Collects changed paths under a lock, one entry per file, and gives them up once they have been
 * quiet long enough. Marking again moves the entry's tick but keeps its place in the order, and an
 * atomic flag mirrors whether entries remain so that polling needs no lock.
 */
#include "host/LiveDataMarks.h"

#include <algorithm>

namespace {

// Folds ASCII letters and slashes, so "Data/Scp/a.txt" and "DATA\SCP\A.TXT" share one key; other
// bytes stay as they are.
std::string Key(const std::string& path) {
  std::string key = path;
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == '/') c = '\\';
  }
  return key;
}

}  // namespace

void CChangeMarks::Mark(const std::string& path, uint32_t tick) {
  const std::lock_guard<std::mutex> hold(m_lock);
  auto found = m_marks.find(Key(path));
  if (found != m_marks.end()) {
    found->second.tick = tick;
  } else {
    m_marks.emplace(Key(path), Mark_{path, tick, m_next++});
  }
  m_any.store(true, std::memory_order_release);
}

std::vector<std::string> CChangeMarks::TakeSettled(uint32_t now, uint32_t settle) {
  std::vector<Mark_> settled;
  {
    const std::lock_guard<std::mutex> hold(m_lock);
    for (auto it = m_marks.begin(); it != m_marks.end();) {
      // Unsigned subtraction survives the tick counter's wrap: now 5 and tick 0xFFFFFFFB give 10.
      if (static_cast<uint32_t>(now - it->second.tick) >= settle) {
        settled.push_back(it->second);
        it = m_marks.erase(it);
      } else {
        ++it;
      }
    }
    // Set while the lock is held, so a mark arriving meanwhile cannot have its flag overwritten.
    m_any.store(!m_marks.empty(), std::memory_order_release);
  }
  // The map iterates by key, so the order of first marking has to be restored here.
  std::sort(settled.begin(), settled.end(),
            [](const Mark_& a, const Mark_& b) { return a.order < b.order; });
  std::vector<std::string> paths;
  for (const Mark_& mark : settled) paths.push_back(mark.path);
  return paths;
}
