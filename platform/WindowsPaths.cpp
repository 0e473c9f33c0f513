// Native builds only: the game's paths are Windows paths ("Data\Scp\monster.cse", folders in
// any letter case). Programs that read game data natively (the data checker, the tables'
// tests and benchmark) link with -Wl,--wrap=fopen, so every fopen of the table library and
// the script reader comes here first: backslashes become slashes, and each path component that
// does not exist as written is matched without regard to ASCII case, as Windows would. A path
// opened once is remembered with its match, so that opening it again costs no folder scans; a
// remembered match that no longer opens is looked up afresh.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

extern "C" FILE* __real_fopen(const char* path, const char* mode);

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

bool SameIgnoringCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char ca = *a, cb = *b;
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
    if (ca != cb) return false;
    if (ca == '\0') return true;
  }
}

// The entry of folder whose name matches name without regard to case; name itself if none.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return name;
  std::string match = name;
  while (dirent* entry = readdir(dir)) {
    if (SameIgnoringCase(entry->d_name, name.c_str())) {
      match = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return match;
}

std::string Resolve(const char* path) {
  std::string resolved;
  std::string component;
  const auto append = [&resolved, &component]() {
    if (component.empty()) return;
    const std::string folder = resolved;
    const std::string exact = folder.empty() ? component : folder + "/" + component;
    const std::string name = Exists(exact) ? component : MatchInFolder(folder, component);
    resolved = folder.empty() ? name : (folder == "/" ? "/" + name : folder + "/" + name);
    component.clear();
  };
  if (path[0] == '/' || path[0] == '\\') resolved = "/";
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') {
      append();
    } else {
      component += *p;
    }
  }
  append();
  return resolved;
}

// The paths opened so far, as written, with the paths they were opened as.
class Matches {
 public:
  bool Find(const char* path, std::string* resolved) {
    const std::lock_guard<std::mutex> lock(m_Lock);
    const auto found = m_Resolved.find(path);
    if (found == m_Resolved.end()) return false;
    *resolved = found->second;
    return true;
  }
  void Keep(const char* path, const std::string& resolved) {
    const std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Resolved.size() >= kMostPaths) m_Resolved.clear();
    m_Resolved[path] = resolved;
  }
  void Forget(const char* path) {
    const std::lock_guard<std::mutex> lock(m_Lock);
    m_Resolved.erase(path);
  }

 private:
  static constexpr size_t kMostPaths = 4096;
  std::mutex m_Lock;
  std::unordered_map<std::string, std::string> m_Resolved;
};

Matches& OpenedPaths() {
  static Matches matches;
  return matches;
}

}  // namespace

extern "C" FILE* __wrap_fopen(const char* path, const char* mode) {
  if (path == nullptr || std::strchr(path, '\\') == nullptr) return __real_fopen(path, mode);
  std::string resolved;
  if (OpenedPaths().Find(path, &resolved)) {
    if (FILE* file = __real_fopen(resolved.c_str(), mode)) return file;
    if (errno != ENOENT) return nullptr;
    OpenedPaths().Forget(path);
  }
  resolved = Resolve(path);
  FILE* file = __real_fopen(resolved.c_str(), mode);
  if (file != nullptr) OpenedPaths().Keep(path, resolved);
  return file;
}
