// Test support (Win32): a scratch folder for one test, its working directory, with the module
// log of the stand-ins (modules.log) inside it, and the game folder's modules in their recording
// test build (the tests' module folder) on the library search path.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace worldtest {

// "/tmp/work" becomes "Z:\tmp\work": the slashes are turned round and the drive is put in front,
// so path must be absolute and carry no drive of its own.
inline std::string WindowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// A file that cannot be opened reads as empty text. Binary mode keeps a "\r\n" as it stands; Lines
// takes off the "\r".
inline std::string ReadText(const std::string& path) {
  std::string text;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return text;
  char block[4096];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  std::fclose(file);
  return text;
}

// "a\r\n\r\nb\r\n" gives "a", "" and "b": blank lines are kept, but a final line end adds no
// entry, because start has then reached the size.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

class WorldFolder {
 public:
  explicit WorldFolder(const std::string& name)
      : m_Root(WindowsPath(ZO_WORLD_WORK) + "\\" + name) {
    // CreateDirectoryA makes one level per call, so the parent comes first. A folder that already
    // exists just makes the call fail, and files in it other than modules.log stay.
    CreateDirectoryA(WindowsPath(ZO_WORLD_WORK).c_str(), nullptr);
    CreateDirectoryA(m_Root.c_str(), nullptr);
    m_Log = m_Root + "\\modules.log";
    DeleteFileA(m_Log.c_str());
    SetDllDirectoryA(WindowsPath(ZO_RECORDING_DIR).c_str());
    // Must be read before the directory changes, since the destructor goes back to it.
    GetCurrentDirectoryA(sizeof m_Previous, m_Previous);
    SetCurrentDirectoryA(m_Root.c_str());
  }
  ~WorldFolder() {
    SetCurrentDirectoryA(m_Previous);
    // Restores the default search order, not a folder that was set before the constructor ran.
    SetDllDirectoryA(nullptr);
  }
  const std::string& Root() const { return m_Root; }
  std::string Path(const std::string& relative) const { return m_Root + "\\" + relative; }
  void MakeFolder(const std::string& relative) const {
    CreateDirectoryA(Path(relative).c_str(), nullptr);
  }
  std::vector<std::string> ModuleLog() const { return Lines(ReadText(m_Log)); }

 private:
  std::string m_Root;
  std::string m_Log;
  char m_Previous[MAX_PATH] = {};
};

}  // namespace worldtest
