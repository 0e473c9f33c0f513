/*
 * Gives a test a throwaway game folder under the temporary directory, either empty or copied from
 * a source folder, and deletes the whole tree when the object goes. Recording modules can then be
 * laid over the DLLs in such a folder. Files are read and written in binary mode, so line ends and
 * text bytes stay as they are.
 */
#include "tests/support/GameFolder.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace testsupport {
void CopyFolder(const std::string& from, const std::string& to, bool recurse,
                const std::function<bool(const std::string& name)>& leaveOut) {
  CreateDirectoryA(to.c_str(), nullptr);
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((from + "\\*").c_str(), &entry);
  // A source that cannot be listed leaves just the target folder, without an error to the caller.
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = entry.cFileName;
    // In a do-while, continue goes to the FindNextFileA condition, so a skipped name still moves
    // the search on. leaveOut is asked at every depth, for files and folders alike.
    if (name == "." || name == ".." || (leaveOut && leaveOut(name))) continue;
    const std::string source = from + "\\" + name, target = to + "\\" + name;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (recurse) CopyFolder(source, target, true, leaveOut);
    } else {
      CopyFileA(source.c_str(), target.c_str(), FALSE);
    }
  } while (FindNextFileA(find, &entry));
  FindClose(find);
}

void RemoveFolder(const std::string& path) {
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = entry.cFileName;
      // Following these two entries would recurse into the same folder or climb into its parent.
      if (name == "." || name == "..") continue;
      const std::string child = path + "\\" + name;
      // DeleteFileA refuses a read-only file, so the attribute is cleared first.
      SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveFolder(child);
      else DeleteFileA(child.c_str());
    } while (FindNextFileA(find, &entry));
    // The search is closed before RemoveDirectoryA, since an open search handle keeps the folder
    // in use.
    FindClose(find);
  }
  RemoveDirectoryA(path.c_str());
}

std::string DistFolder() { return ZO_DIST_DIR_WINDOWS; }

std::string RecordingModulesFolder() { return ZO_RECORDING_DIR_WINDOWS; }

void UseRecordingModules(const std::string& folder) {
  const std::string modules = RecordingModulesFolder();
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((modules + "\\*.dll").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::string target = folder + "\\" + entry.cFileName;
    // Replaces just the modules the folder already has: a recording DLL with no namesake there is
    // not added.
    if (GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES)
      CopyFileA((modules + "\\" + entry.cFileName).c_str(), target.c_str(), FALSE);
  } while (FindNextFileA(find, &entry));
  FindClose(find);
}

namespace {
std::string NewFolderPath() {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  static LONG counter = 0;
  char name[MAX_PATH + 64];
  // The process id separates test programs running side by side and the counter separates folders
  // within one: process 1234 gets names ending in 1234-1, then 1234-2.
  std::snprintf(name, sizeof name, "%szo-game-%lu-%ld", temp, GetCurrentProcessId(),
                InterlockedIncrement(&counter));
  return name;
}
}  // namespace

GameFolder::GameFolder() : m_Path(NewFolderPath()) { CreateDirectoryA(m_Path.c_str(), nullptr); }

GameFolder::GameFolder(const std::string& sourceDir, bool withData) : m_Path(NewFolderPath()) {
  // A log left in the source folder is not part of the game.
  CopyFolder(sourceDir, m_Path, withData, [](const std::string& name) { return name == "Log"; });
}

GameFolder::~GameFolder() { RemoveFolder(m_Path); }

bool GameFolder::Remove(const std::string& name) const {
  return DeleteFileA(File(name).c_str()) != 0;
}

bool GameFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string GameFolder::Read(const std::string& name) const { return ReadAll(File(name)); }

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  // The search resumes one character after each match, so overlapping ones count: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace testsupport
