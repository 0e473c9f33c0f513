// The watcher's two parts in process: the change marks with their settle time, and the
// watcher thread over a folder of its own seeing saves through the system's notification.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/LiveData.h"
#include "host/LiveDataMarks.h"
#include "host/LiveDataStamps.h"
#include "host/LiveDataWatcher.h"

namespace {

// Writes a small file at path, as an editor's save would.
void Save(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, "x\r\n", 3, &written, nullptr);
  CloseHandle(file);
}

// The first paths the watcher marks that settle (50 ms quiet) within timeoutMs; empty if none.
std::vector<std::string> WaitForSettled(CChangeMarks& marks, int timeoutMs) {
  std::vector<std::string> taken;
  // Polls every 10 ms and returns the first batch that is not empty, leaving later marks for the
  // next call. Only the sleeps are counted, so 3000 means at most 300 polls and can last somewhat
  // longer.
  for (int waited = 0; taken.empty() && waited < timeoutMs; waited += 10) {
    Sleep(10);
    taken = marks.TakeSettled(GetTickCount(), 50);
  }
  return taken;
}

TEST(LiveDataSetting, IsOnOnlyForANonZeroOptionLiveData) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  // The process id in the name keeps test processes running side by side off each other's file.
  const std::string ini = std::string(temp) + "zo-livedata-" + std::to_string(GetCurrentProcessId()) + ".ini";
  struct Case {
    const char* text;
    bool on;
  };
  // The value 7 shows that any non-zero number will do, and the last case that the key counts only
  // in its own section.
  const Case cases[] = {
      {"[Option]\r\nDebug=1\r\n", false},
      {"[Option]\r\nLiveData=0\r\n", false},
      {"[Option]\r\nLiveData=1\r\n", true},
      {"[Option]\r\nLiveData=7\r\n", true},
      {"[OPTION]\r\nLiveData=1\r\n", true},  // section names ignore letter case
      {"[Launch]\r\nLiveData=1\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HANDLE file = CreateFileA(ini.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, c.text, static_cast<DWORD>(std::string(c.text).size()), &written, nullptr);
    // Closed before the setting is read: the handle was opened with share mode 0, so another open
    // would fail while it lasts.
    CloseHandle(file);
    EXPECT_EQ(CLiveData::Enabled(ini.c_str()), c.on);
  }
  DeleteFileA(ini.c_str());
  EXPECT_FALSE(CLiveData().Watching());  // nothing runs before Start
}

TEST(ChangeMarks, APathIsTakenOnceItsLatestChangeHasSettled) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, uint32_t>> marks;  // path, tick
    uint32_t now;
    std::vector<std::string> taken;
    bool left;  // a mark is still waiting afterwards
  };
  // All cases use a quiet time of 100. A mark at 1000 is taken at 1100 but not at 1099, and a
  // second write at 1060 leaves only 60 by 1120. Paths match whatever their letter case and come
  // back in the first spelling. In the wrap case the unsigned difference 0x80 - 0xFFFFFFF0 is
  // 0x90, or 144, which is enough.
  const Case cases[] = {
      {"quiet long enough", {{"Data\\Scp\\a.cse", 1000}}, 1100, {"Data\\Scp\\a.cse"}, false},
      {"not yet quiet", {{"Data\\Scp\\a.cse", 1000}}, 1099, {}, true},
      {"a second write restarts the wait",
       {{"Data\\Scp\\a.cse", 1000}, {"Data\\Scp\\a.cse", 1060}}, 1120, {}, true},
      {"two writes are one file", {{"Data\\Scp\\a.cse", 1000}, {"data\\scp\\A.CSE", 1005}}, 1300,
       {"Data\\Scp\\a.cse"}, false},
      {"in the order first marked",
       {{"Data\\Scp\\b.cse", 1000}, {"Data\\Scp\\a.cse", 1001}, {"Data\\Scp\\b.cse", 1002}}, 1500,
       {"Data\\Scp\\b.cse", "Data\\Scp\\a.cse"}, false},
      {"only the settled ones", {{"Data\\Scp\\a.cse", 1000}, {"Data\\Update\\c.scp", 1090}},
       1150, {"Data\\Scp\\a.cse"}, true},
      {"across the tick counter's wrap", {{"Data\\Scp\\a.cse", 0xFFFFFFF0u}}, 0x80,
       {"Data\\Scp\\a.cse"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CChangeMarks marks;
    EXPECT_FALSE(marks.Any());
    for (const auto& mark : c.marks) marks.Mark(mark.first, mark.second);
    EXPECT_TRUE(marks.Any());
    EXPECT_EQ(marks.TakeSettled(c.now, 100), c.taken);
    EXPECT_EQ(marks.Any(), c.left);
    // Asking again at the same tick must give nothing, both for paths already taken and for marks
    // still waiting.
    EXPECT_TRUE(marks.TakeSettled(c.now, 100).empty());  // each path is taken once
  }
}

TEST(LiveDataWatcher, SeesSavesInEachOfItsFoldersAndStops) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string root = std::string(temp) + "zo-watcher-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(root.c_str(), nullptr);
  CreateDirectoryA((root + "\\Scp").c_str(), nullptr);
  CreateDirectoryA((root + "\\Scp\\Deeper").c_str(), nullptr);
  // Declared before the watcher so that it is destroyed after it: the watcher's thread puts its
  // marks in here.
  CChangeMarks marks;
  CLiveDataWatcher watcher;
  // A folder that does not exist is passed over without failing the start, and Folders keeps the
  // given order of the rest.
  ASSERT_TRUE(watcher.Start({root + "\\Scp", root + "\\Missing", root + "\\Scp\\Deeper"}, marks));
  EXPECT_EQ(watcher.Folders(),
            (std::vector<std::string>{root + "\\Scp", root + "\\Scp\\Deeper"}));
  Sleep(100);  // the thread asks for notifications first
  const std::vector<std::string> files = {root + "\\Scp\\Deeper\\Gem.cse", root + "\\Scp\\Pet.cse"};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    Save(file);
    // Exactly one path is expected, so a mark for the folder that holds the file would fail the
    // case too.
    EXPECT_EQ(WaitForSettled(marks, 3000), std::vector<std::string>{file});
  }
  watcher.Stop();
  EXPECT_FALSE(watcher.Running());
  Save(root + "\\Scp\\After.cse");
  // Gives a late notification time to arrive before the marks are found empty.
  Sleep(200);
  EXPECT_FALSE(marks.Any());  // nothing watches any more
  // RemoveDirectoryA takes only empty folders, so files go first and the inner folder before the
  // outer.
  DeleteFileA((root + "\\Scp\\Deeper\\Gem.cse").c_str());
  DeleteFileA((root + "\\Scp\\After.cse").c_str());
  DeleteFileA((root + "\\Scp\\Pet.cse").c_str());
  RemoveDirectoryA((root + "\\Scp\\Deeper").c_str());
  RemoveDirectoryA((root + "\\Scp").c_str());
  RemoveDirectoryA(root.c_str());
}

TEST(LiveDataWatcher, AFolderPutInThePlaceOfAWatchedOneIsWatchedInItsTurn) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string root = std::string(temp) + "zo-swap-" + std::to_string(GetCurrentProcessId());
  const std::string scp = root + "\\Scp";
  const std::string old = root + "\\Scp.old";
  const std::string fresh = root + "\\Scp.new";
  const std::string pet = scp + "\\Pet.cse";
  struct Case {
    const char* what;
    bool freshFolder;  // a folder made beside it takes its place (else the old one comes back)
    bool savedBefore;  // the file was saved into the folder before it took the place
  };
  // In each case the expected path is the file under the watched name, never under the name a
  // folder had before or after its move.
  const Case cases[] = {
      {"renamed away, then a new folder made in its place", true, false},
      {"renamed away, then a folder holding the saved file put in its place", true, true},
      {"renamed away and back", false, false},
  };
  CreateDirectoryA(root.c_str(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreateDirectoryA(scp.c_str(), nullptr);
    CChangeMarks marks;
    CLiveDataWatcher watcher;
    ASSERT_TRUE(watcher.Start({scp}, marks));
    Sleep(100);  // the thread asks for notifications first
    // The rename has to succeed while the folder is being watched, so the watcher's hold on it
    // must not block a move.
    ASSERT_TRUE(MoveFileA(scp.c_str(), old.c_str()));
    if (c.freshFolder) {
      CreateDirectoryA(fresh.c_str(), nullptr);
      // Here nothing is written under the watched path after the swap, so the file has to be
      // reported because its folder arrived.
      if (c.savedBefore) Save(fresh + "\\Pet.cse");
      ASSERT_TRUE(MoveFileA(fresh.c_str(), scp.c_str()));
    } else {
      // Leaves the watched path missing for a while before the same folder returns.
      Sleep(100);
      ASSERT_TRUE(MoveFileA(old.c_str(), scp.c_str()));
    }
    // Saved straight after the swap, without waiting for the watcher to take up the folder now in
    // place; the save must be reported all the same.
    if (!c.savedBefore) Save(pet);
    EXPECT_EQ(WaitForSettled(marks, 5000), std::vector<std::string>{pet});
    // Stopped before the clean-up, because a removed folder lingers while a handle to it is open.
    // The next case needs both names free: it creates one, and MoveFileA fails if its target
    // exists.
    watcher.Stop();
    DeleteFileA(pet.c_str());
    DeleteFileA((old + "\\Pet.cse").c_str());
    RemoveDirectoryA(scp.c_str());
    RemoveDirectoryA(old.c_str());
  }
  RemoveDirectoryA(root.c_str());
}

// Writes text to path, replacing what it held.
void WriteWhole(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // A failed ASSERT leaves only this helper, not the test that called it, and needs a function
  // returning void.
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// Sets path's last write time to the given whole seconds after a fixed day, so that two saves
// differ in their time exactly as the case says, whatever the clock's grain.
void SetWritten(const std::string& path, uint32_t seconds) {
  // The file must already exist; the right to write attributes is enough to set its time.
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  ULARGE_INTEGER ticks;
  // File times count units of 100 ns, 10,000,000 to the second, so 10 and 11 seconds end up
  // exactly that far apart.
  ticks.QuadPart = 133000000000000000ULL + uint64_t{seconds} * 10000000ULL;
  FILETIME time = {ticks.LowPart, ticks.HighPart};
  SetFileTime(file, nullptr, nullptr, &time);
  CloseHandle(file);
}

TEST(FileStamps, OnlyAFileThatStandsOtherwiseThanAtTheLastLookCountsAsChanged) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string path = std::string(temp) + "zo-stamps-" + std::to_string(GetCurrentProcessId()) + ".cse";
  std::string upper = path;
  CharUpperA(&upper[0]);
  struct Step {
    const char* what;
    const char* text;  // null: the file is removed
    uint32_t written;  // seconds
    const std::string* spelling;
    bool changed;
  };
  // The steps build on each other and their order matters. Time and size decide, not the bytes:
  // "c,d" in place of "a,b" at second 11 goes unnoticed, while "a,b,c" at the same second is
  // longer and counts. Removal counts as a change, and so does the return of the file with its
  // former size and time, as the look before found none.
  const Step steps[] = {
      {"first look", "a,b", 10, &path, true},
      {"a late notice of the same save", "a,b", 10, &path, false},
      {"the same again, spelt in capitals", "a,b", 10, &upper, false},
      {"the same bytes saved again", "a,b", 11, &path, true},
      {"other bytes of the same size at the same time", "c,d", 11, &path, false},
      {"a longer text at the same time", "a,b,c", 11, &path, true},
      {"removed", nullptr, 0, &path, true},
      {"written anew as before", "a,b,c", 11, &path, true},
  };
  CFileStamps stamps;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.text == nullptr) {
      DeleteFileA(path.c_str());
    } else {
      WriteWhole(path, step.text);
      // Has to follow the write, which sets the time itself.
      SetWritten(path, step.written);
    }
    // One look per step: each look becomes what the next one is compared with, so an extra call
    // would change the later results.
    EXPECT_EQ(stamps.ChangedSinceLastLook(*step.spelling), step.changed);
  }
  DeleteFileA(path.c_str());
}

}  // namespace
