// Files too large to read at once, as a damaged or hostile installation may hold them: the
// flags bitmap of the start and the toolkit's images of every frame. Each is a sparse 3 GB file
// (no disk used), refused like a missing one: the game starts, draws and ends cleanly.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"
#include "tests/support/DialogIcon.h"

using e2e::AccessCodeArgs;
using e2e::GameRun;
using testsupport::DistFolder;
using testsupport::GameFolder;

namespace {

constexpr LONGLONG kThreeGigabytes = LONGLONG{3} << 30;

// A file of the given size whose bytes take no disk space (its end is set, nothing written);
// deleted again when the object ends.
class SparseFile {
 public:
  SparseFile(std::string path, LONGLONG size) : m_Path(std::move(path)) {
    HANDLE file = CreateFileA(m_Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    LARGE_INTEGER end{};
    end.QuadPart = size;
    m_Made = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
  }
  ~SparseFile() { DeleteFileA(m_Path.c_str()); }
  SparseFile(const SparseFile&) = delete;
  SparseFile& operator=(const SparseFile&) = delete;

  // True when the file exists with the size asked for.
  bool Made() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!m_Made || !GetFileAttributesExA(m_Path.c_str(), GetFileExInfoStandard, &data))
      return false;
    return ((LONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow) == kThreeGigabytes;
  }

 private:
  std::string m_Path;
  bool m_Made = false;
};

bool WaitForTrace(const GameFolder& folder, const std::string& line, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    if (folder.Read("Log\\trace.txt").find(line) != std::string::npos) return true;
    Sleep(100);
  }
  return false;
}

struct OversizeCase {
  const char* name;
  std::vector<const char*> files;  // each made 3 GB large
  const char* traceLine;           // written by the start, or null
};

class OversizeFiles : public testing::TestWithParam<OversizeCase> {};

TEST_P(OversizeFiles, AreRefusedLikeMissingOnesAndTheGameRunsOn) {
  const OversizeCase& c = GetParam();
  GameFolder folder(DistFolder(), true);
  std::vector<std::unique_ptr<SparseFile>> files;
  for (const char* name : c.files) {
    files.push_back(std::make_unique<SparseFile>(folder.File(name), kThreeGigabytes));
    ASSERT_TRUE(files.back()->Made()) << name;
  }
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));
  ASSERT_TRUE(WaitForTrace(folder, "finish zunoaccount client Create", 30000))
      << folder.Read("Log\\trace.txt");
  Sleep(2000);  // frames are drawn: the chat window's background and the cursor each time
  EXPECT_FALSE(run.Process().Exited()) << "exit code " << run.Process().ExitCode();
  EXPECT_EQ(run.Box(100).window, nullptr);
  ASSERT_TRUE(run.CloseAndWait());
  EXPECT_EQ(run.Process().ExitCode(), 0u);
  const std::string trace = folder.Read("Log\\trace.txt");
  EXPECT_EQ(trace.find("Error : CGameApp::InitGame()"), std::string::npos) << trace;
  if (c.traceLine != nullptr) {
    EXPECT_NE(trace.find(c.traceLine), std::string::npos) << trace;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Game, OversizeFiles,
    testing::Values(
        OversizeCase{"FlagsBitmap",
                     {"Data\\res\\flags.bmp"},
                     "Error : CGlobal::OnEvent() : can not open file : "},
        OversizeCase{"ChatBackground", {"Data\\Pic\\Chat\\ChatBk.bmp"}, nullptr},
        OversizeCase{"CursorPicture", {"Data\\Pic\\Cursor\\Hand.tga"}, nullptr},
        OversizeCase{"ChatBackgroundAndCursorPicture",
                     {"Data\\Pic\\Chat\\ChatBk.bmp", "Data\\Pic\\Cursor\\Hand.tga"},
                     nullptr}),
    [](const testing::TestParamInfo<OversizeCase>& info) { return std::string(info.param.name); });

const char kInitFailed[] = "初始化游戏系统失败";
const char kInitFailedCaption[] = "出错";
const char kRaisedPrefix[] = "Error : CGameApp::InitGame() : ";

// The test build that reads files of any size: the 3 GB flags bitmap then throws inside the
// start, which reports the exception like its own raised texts and ends.
TEST(OversizeFiles, AnExceptionThrownDuringTheStartIsReportedAndTheStartEnds) {
  GameFolder folder(DistFolder(), true);
  ASSERT_TRUE(CopyFileA(ZO_UNBOUNDED_GAME, folder.File("ZunoOrviaGame.exe").c_str(), FALSE));
  const SparseFile flags(folder.File("Data\\res\\flags.bmp"), kThreeGigabytes);
  ASSERT_TRUE(flags.Made());
  GameRun run(folder);
  ASSERT_TRUE(run.Start(AccessCodeArgs()));

  testsupport::MessageBoxView box = run.Box(30000);
  ASSERT_NE(box.window, nullptr) << "no box; exit code " << run.Process().ExitCode();
  EXPECT_EQ(box.caption, "Warning");
  EXPECT_FALSE(box.text.empty());
  EXPECT_EQ(GetWindow(box.window, GW_OWNER), run.MainWindow(1000));
  EXPECT_TRUE(testsupport::HasIcon(box.window));
  const std::string raised = box.text;
  testsupport::PressButton(box.window);
  Sleep(200);
  box = run.Box(20000);
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.caption, kInitFailedCaption);
  EXPECT_EQ(box.text, kInitFailed);
  testsupport::PressButton(box.window);
  ASSERT_TRUE(run.Process().WaitForExit(20000)) << "the game is still running";
  EXPECT_EQ(run.Process().ExitCode(), static_cast<DWORD>(-3));
  const std::string trace = folder.Read("Log\\trace.txt");
  EXPECT_NE(trace.find(kRaisedPrefix + raised), std::string::npos) << trace;
  EXPECT_EQ(trace.find("Start game module Create"), std::string::npos);  // the start ended there
}

}  // namespace
