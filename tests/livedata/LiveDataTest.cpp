// Live data in the running game: with [Option] LiveData a saved pet title file reaches the next
// question a module asks, and the trace and the chat client say so; broken saves are not
// taken; the goods load once; a weapon-soul development save reads the experience file again;
// a save in two writes reloads once; a save held open by its editor is taken once it is let go;
// without the setting nothing is watched or reloaded.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/LiveData.h"
#include "tablekeep/Unscramble.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/GameFolder.h"

using e2e::AccessCodeArgs;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

namespace {

const char kTitles[] = "Data\\Scp\\PetTitle.cse";
const char kTitleText[] = "id,title\r\nskip,skip\r\n1,first\r\n2,second\r\n3,";
const char kReloadedLine[] = "LiveData: data\\scp\\PetTitle.cse reloaded with 4 rows";
const char kNotTakenLine[] = "LiveData: data\\scp\\PetTitle.cse not taken: ";
// How long a save may take to show: far beyond the watcher's settle time and a reload, so only
// a reload that never comes fails, even on a loaded machine. The latency itself is measured by
// bench/livedata.
const DWORD kReloadWaitMs = 8000;

std::string Scrambled(std::string text) {
  tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&text[0]), static_cast<uint32_t>(text.size()));
  return text;
}

// Writes bytes to path in two writes gapMs apart (one write when gapMs is 0), as editors save.
bool Save(const std::string& path, const std::string& bytes, DWORD gapMs = 0) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const DWORD first = gapMs == 0 ? static_cast<DWORD>(bytes.size()) : static_cast<DWORD>(bytes.size() / 2);
  DWORD written = 0;
  bool ok = WriteFile(file, bytes.data(), first, &written, nullptr) != 0;
  if (gapMs != 0) {
    FlushFileBuffers(file);
    Sleep(gapMs);
    ok = ok && WriteFile(file, bytes.data() + first, static_cast<DWORD>(bytes.size()) - first,
                         &written, nullptr) != 0;
  }
  CloseHandle(file);
  return ok;
}

// The threads of process pid that began in the program's own code (not in a module or the
// system): the main thread, the cursor thread and, with live data, the watcher.
int ThreadsOfTheProgram(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  HMODULE exe = nullptr;
  DWORD needed = 0;
  MODULEINFO info = {};
  const bool found = process != nullptr && EnumProcessModules(process, &exe, sizeof exe, &needed) &&
                     GetModuleInformation(process, exe, &info, sizeof info);
  if (process != nullptr) CloseHandle(process);
  if (!found) return -1;
  using QueryThread = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  const auto query = reinterpret_cast<QueryThread>(
      GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread"));
  const int kStartAddress = 9;  // ThreadQuerySetWin32StartAddress
  const auto* begin = static_cast<const char*>(info.lpBaseOfDll);
  int count = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != pid) continue;
    HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
    void* start = nullptr;
    if (thread != nullptr && query(thread, kStartAddress, &start, sizeof start, nullptr) == 0) {
      const auto* at = static_cast<const char*>(start);
      if (at >= begin && at < begin + info.SizeOfImage) ++count;
    }
    if (thread != nullptr) CloseHandle(thread);
  }
  CloseHandle(snapshot);
  return count;
}

class LiveDataRun {
 public:
  explicit LiveDataRun(bool liveData) : m_folder(DistFolder(), true), m_run(m_folder) {
    if (liveData) WritePrivateProfileStringA("Option", "LiveData", "1", m_folder.File("config.ini").c_str());
    // The stand-ins' recording builds log into modules.log in the folder; the probe takes
    // the place of the medicine client.
    testsupport::UseRecordingModules(m_folder.Path());
    CopyFileA(ZO_LIVEDATA_PROBE, m_folder.File("Potion.dll").c_str(), FALSE);
  }

  bool Start() { return m_run.Start(AccessCodeArgs()) && m_run.MainWindow() != nullptr; }
  std::string Trace() const { return m_folder.Read("Log\\trace.txt"); }
  std::string Read(const std::string& file) const { return m_folder.Read(file); }
  std::string ModuleLog() const { return m_folder.Read("modules.log"); }
  std::string DebugText() const { return m_run.Process().DebugText(); }
  // Whether test came to hold within timeoutMs (polled every 5 ms).
  template <class Test>
  bool Within(DWORD timeoutMs, Test test) const {
    const DWORD start = GetTickCount();
    for (;;) {
      if (test()) return true;
      if (GetTickCount() - start > timeoutMs) return false;
      Sleep(5);
    }
  }
  // The probe's latest answer.
  std::string Answer() const {
    const std::string text = DebugText();
    const size_t at = text.rfind("probe: title 3 = ");
    if (at == std::string::npos) return "";
    const size_t start = at + 17;
    const size_t end = text.find_first_of("\r\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  bool SaveTitles(const std::string& title, DWORD gapMs = 0) {
    return Save(m_folder.File(kTitles), Scrambled(kTitleText + title + "\r\n"), gapMs);
  }
  // Writes bytes to file and keeps it open without sharing, as an editor holding its file;
  // the caller closes the handle.
  HANDLE SaveHeldOpen(const char* file, const std::string& bytes) {
    HANDLE handle = CreateFileA(m_folder.File(file).c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (handle != INVALID_HANDLE_VALUE &&
        !WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      CloseHandle(handle);
      return INVALID_HANDLE_VALUE;
    }
    if (handle != INVALID_HANDLE_VALUE) FlushFileBuffers(handle);
    return handle;
  }
  bool SaveBytes(const char* file, const std::string& bytes) {
    return Save(m_folder.File(file), bytes);
  }
  GameRun& Run() { return m_run; }
  int ProgramThreads() const { return ThreadsOfTheProgram(m_run.Process().ProcessId()); }

 private:
  GameFolder m_folder;
  mutable GameRun m_run;
};

TEST(LiveData, ASavedTitleReachesTheNextQuestionAndBrokenSavesAreNotTaken) {
  LiveDataRun game(true);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.Within(10000, [&] { return !game.Answer().empty(); }));
  const std::string sample = game.Answer();
  ASSERT_NE(sample, "(none)");
  // main, cursor, watcher (a start-up helper still finishing its work may be counted a moment)
  EXPECT_TRUE(game.Within(5000, [&] { return game.ProgramThreads() == 3; }))
      << game.ProgramThreads();
  ASSERT_NE(game.Trace().find("LiveData: watching Data\\Scp, Data\\scp\\WorkSkillScp, Data\\Update"),
            std::string::npos);

  ASSERT_TRUE(game.SaveTitles("dragon"));
  EXPECT_TRUE(game.Within(kReloadWaitMs, [&] { return game.Answer() == "dragon"; }))
      << "the probe still answers " << game.Answer();
  ASSERT_TRUE(game.Within(kReloadWaitMs, [&] {
    return testsupport::CountOf(game.ModuleLog(), std::string("notice Parley 2 ") + kReloadedLine) == 1;
  })) << game.ModuleLog();
  EXPECT_EQ(testsupport::CountOf(game.Trace(), kReloadedLine), 1);

  // Broken saves: a number column holding "x", a file cut in the middle, a header that lost
  // its separator. The module keeps the old answer; the trace names the findings.
  const std::string plainCut = std::string(kTitleText) + "tiger\r\n";
  struct Broken {
    const char* what;
    std::string bytes;
    const char* finding;
  };
  const std::vector<Broken> broken = {
      {"x in the id column", Scrambled("id,title\r\nskip,skip\r\nx,tiger\r\n"),
       "column id: \"x\" is not a number, read as 0"},
      {"cut in the middle", Scrambled(plainCut.substr(0, plainCut.size() - 4)),
       "the last line has no line end"},
      {"header without separator", Scrambled("idtitle\r\nskip\r\n3,tiger\r\n"),
       "column idtitle: \"3,tiger\" is not a number"},
  };
  for (size_t i = 0; i < broken.size(); ++i) {
    SCOPED_TRACE(broken[i].what);
    ASSERT_TRUE(game.SaveBytes(kTitles, broken[i].bytes));
    EXPECT_TRUE(game.Within(kReloadWaitMs, [&] { return testsupport::CountOf(game.Trace(), kNotTakenLine) == static_cast<int>(i) + 1; }));
    EXPECT_NE(game.Trace().find(broken[i].finding), std::string::npos);
    EXPECT_EQ(game.Answer(), "dragon");
  }
  EXPECT_EQ(testsupport::CountOf(game.ModuleLog(), std::string("notice Parley 2 ") + kNotTakenLine), static_cast<int>(broken.size()));

  // The goods load once: a save is refused and the rows stay.
  const std::string equipment = "Data\\Scp\\Equipment.cse";
  ASSERT_TRUE(game.SaveBytes(equipment.c_str(), game.Read(equipment)));
  EXPECT_TRUE(game.Within(kReloadWaitMs, [&] {
    return game.Trace().find("LiveData: Data\\Scp\\Equipment.cse refused by the table, which loads once") != std::string::npos;
  }));

  // A file in a folder below Data\Scp is watched too.
  const std::string gems = "Data\\Scp\\WorkSkillScp\\EquipDiamond.cse";
  ASSERT_TRUE(game.SaveBytes(gems.c_str(), game.Read(gems)));
  EXPECT_TRUE(game.Within(kReloadWaitMs, [&] {
    return game.Trace().find("LiveData: Data\\scp\\WorkSkillScp\\EquipDiamond.cse reloaded with") != std::string::npos;
  }));

  // A weapon-soul development save resets the experience in its table: the experience file is
  // read again after it, and the trace and the chat say so.
  const std::string development = "Data\\Scp\\WeaponSoulDev.cse";
  const char kExperienceLine[] = "LiveData: Data\\Scp\\WeaponSoulExp.cse reloaded with";
  ASSERT_TRUE(game.SaveBytes(development.c_str(), game.Read(development)));
  EXPECT_TRUE(game.Within(kReloadWaitMs, [&] {
    return testsupport::CountOf(game.ModuleLog(), std::string("notice Parley 2 ") + kExperienceLine) == 1;
  })) << game.ModuleLog();
  const std::string trace = game.Trace();
  const size_t developed = trace.find("LiveData: Data\\Scp\\WeaponSoulDev.cse reloaded with");
  ASSERT_NE(developed, std::string::npos);
  EXPECT_NE(trace.find(kExperienceLine, developed), std::string::npos);

  // A save in two writes a few milliseconds apart is one reload.
  ASSERT_TRUE(game.SaveTitles("phoenix", 5));
  EXPECT_TRUE(game.Within(kReloadWaitMs, [&] { return game.Answer() == "phoenix"; }));
  Sleep(500);  // well past the settle time: a second reload would have happened by now
  EXPECT_EQ(testsupport::CountOf(game.Trace(), kReloadedLine), 2);

  // A save the editor keeps open without sharing it cannot be read; once the editor lets go,
  // it is taken with no further save, and the tries in between say nothing.
  const char kUnreadableLine[] = "LiveData: data\\scp\\PetTitle.cse not taken: the file could not be read";
  HANDLE held = game.SaveHeldOpen(kTitles, Scrambled(kTitleText + std::string("griffin\r\n")));
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(game.Within(kReloadWaitMs, [&] { return game.Trace().find(kUnreadableLine) != std::string::npos; }))
      << game.Trace();
  Sleep(2 * CLiveData::kRetryMs + 500);  // two tries while it is still held
  EXPECT_EQ(game.Answer(), "phoenix");
  CloseHandle(held);
  EXPECT_TRUE(game.Within(kReloadWaitMs, [&] { return game.Answer() == "griffin"; }))
      << "the probe still answers " << game.Answer();
  EXPECT_EQ(testsupport::CountOf(game.Trace(), kUnreadableLine), 1) << game.Trace();
  EXPECT_EQ(testsupport::CountOf(game.Trace(), kReloadedLine), 3);
  EXPECT_TRUE(game.Run().CloseAndWait());
}

TEST(LiveData, WithoutTheSettingNothingIsWatchedOrReloaded) {
  LiveDataRun game(false);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.Within(10000, [&] { return !game.Answer().empty(); }));
  const std::string sample = game.Answer();
  // main and cursor, no watcher (a start-up helper still finishing may be counted a moment)
  EXPECT_TRUE(game.Within(5000, [&] { return game.ProgramThreads() == 2; }))
      << game.ProgramThreads();
  ASSERT_TRUE(game.SaveTitles("dragon"));
  Sleep(1000);
  EXPECT_EQ(game.Answer(), sample);
  EXPECT_EQ(game.Trace().find("LiveData"), std::string::npos);
  EXPECT_TRUE(game.Run().CloseAndWait());
}

}  // namespace
