// Test support: a private copy of the runnable game folder (build/dist) in the temp folder, so
// that a test can remove a module, change config.ini or break a folder without touching the
// build or other tests. The copy is deleted when the object ends.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

// Copies the files of from into to (created when missing), and its subfolders when recurse;
// entries for which leaveOut(name) is true are not copied.
void CopyFolder(const std::string& from, const std::string& to, bool recurse,
                const std::function<bool(const std::string& name)>& leaveOut = nullptr);
// Deletes a folder with everything in it (read-only files too).
void RemoveFolder(const std::string& path);

class GameFolder {
 public:
  // A new empty folder.
  GameFolder();
  // Copies every file of sourceDir (not its subfolders unless withData) into a new folder.
  explicit GameFolder(const std::string& sourceDir, bool withData = false);
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::string& Path() const { return m_Path; }
  std::string File(const std::string& name) const { return m_Path + "\\" + name; }
  // Deletes one file of the copy (a module DLL, a data file).
  bool Remove(const std::string& name) const;
  // Writes text to a file of the copy, replacing it.
  bool Write(const std::string& name, const std::string& text) const;
  // Reads a whole file of the copy; empty when missing.
  std::string Read(const std::string& name) const;

 private:
  std::string m_Path;
};

// The dist folder this test binary was built for (a Windows path).
std::string DistFolder();
// The tests' module folder (a Windows path): every module DLL of the game folder, the stand-ins
// in their recording test build, which append what they are told to modules.log in the working
// directory.
std::string RecordingModulesFolder();
// Replaces every module DLL in folder that the tests' module folder holds by that file, so that
// a program started there keeps the module log; files the folder lacks stay missing.
void UseRecordingModules(const std::string& folder);

// The whole content of the file at path; empty when it cannot be read.
std::string ReadAll(const std::string& path);
// How often part stands in text, overlapping ones counted too.
int CountOf(const std::string& text, const std::string& part);

}  // namespace testsupport
