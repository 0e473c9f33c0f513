// The stand-in modules that carry state the game relies on: Vault keeps its files below its
// root, Easel keeps pixels with their sizes and copies them clipped, Logbook writes every line
// whole. (Terrain's map view has
// its tests in tests/modules/terrain.)
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/ILogbook.h"
#include "sdk/IVault.h"

namespace {

std::string WindowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

// Gives null when the DLL does not load or lacks the export, so each test asserts the result
// before calling it. The module is never freed: the returned function and the code behind the
// objects must stay loaded. The step through void* keeps compilers from warning about a cast
// between unlike function types.
template <class Fn>
Fn Export(const char* file, const char* name) {
  HMODULE module = LoadLibraryA((WindowsPath(ZO_DIST_DIR) + "\\" + file).c_str());
  return module != nullptr
             ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)))
             : nullptr;
}

TEST(VaultStandIn, OpensFilesBelowItsRootOnly) {
  auto create = Export<CreateVaultFn>("Vault.dll", "CreateVault");
  ASSERT_NE(create, nullptr);
  const std::string root = WindowsPath(ZO_STANDIN_WORK) + "\\root";
  // CreateDirectoryA makes only the last folder of a path, so the parent comes first. The results
  // are ignored because both folders may be left from an earlier run.
  CreateDirectoryA(WindowsPath(ZO_STANDIN_WORK).c_str(), nullptr);
  CreateDirectoryA(root.c_str(), nullptr);
  FILE* file = std::fopen((root + "\\map.dat").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("tiles", file);
  std::fclose(file);
  // This file really exists beside the root, so a null for "..\outside.dat" below comes from
  // refusing the path and not from a missing file.
  file = std::fopen((WindowsPath(ZO_STANDIN_WORK) + "\\outside.dat").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);

  IVault* vault = nullptr;
  ASSERT_NE(create(1, root.c_str(), 0, nullptr, &vault, 0), 0);
  ASSERT_NE(vault, nullptr);
  IVaultFile* map = vault->OpenFile("map.dat");
  ASSERT_NE(map, nullptr);
  // The length comes from GetSize, as the data is not promised to end in a zero.
  EXPECT_EQ(std::string(static_cast<const char*>(map->GetData()), map->GetSize()), "tiles");
  map->Release();
  EXPECT_EQ(vault->OpenFile("missing.dat"), nullptr);
  // The first two names reach the real file next to the root, once with each separator; then come
  // a rooted path, a drive path and an empty name.
  for (const char* outside :
       {"..\\outside.dat", "../outside.dat", "\\outside.dat", "C:\\x.dat", ""})
    EXPECT_EQ(vault->OpenFile(outside), nullptr) << outside;
  EXPECT_EQ(vault->OpenFile(nullptr), nullptr);
  vault->Release();
}

// A file larger than any map the game has (its end set, so it stays sparse) is refused like an
// unreadable one instead of ending the process in the allocation; an empty file still opens.
TEST(VaultStandIn, RefusesFilesTooLargeToHold) {
  auto create = Export<CreateVaultFn>("Vault.dll", "CreateVault");
  ASSERT_NE(create, nullptr);
  const std::string root = WindowsPath(ZO_STANDIN_WORK) + "\\large";
  CreateDirectoryA(WindowsPath(ZO_STANDIN_WORK).c_str(), nullptr);
  CreateDirectoryA(root.c_str(), nullptr);
  const std::string hugePath = root + "\\huge.map";
  HANDLE huge = CreateFileA(hugePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(huge, INVALID_HANDLE_VALUE);
  LARGE_INTEGER end{};
  // 3 GiB is 3221225472 bytes: too much for a signed 32-bit size but not for an unsigned one, so a
  // check for 32 bits alone would let it pass. The shift is done in 64 bits because it would
  // overflow an int.
  end.QuadPart = int64_t{3} << 30;
  ASSERT_TRUE(SetFilePointerEx(huge, end, nullptr, FILE_BEGIN) && SetEndOfFile(huge));
  // The handle was opened without sharing. Left open, it would make the vault's own open fail, and
  // the null below would prove nothing about the size.
  CloseHandle(huge);
  FILE* empty = std::fopen((root + "\\empty.map").c_str(), "wb");
  ASSERT_NE(empty, nullptr);
  std::fclose(empty);

  IVault* vault = nullptr;
  ASSERT_NE(create(1, root.c_str(), 0, nullptr, &vault, 0), 0);
  EXPECT_EQ(vault->OpenFile("huge.map"), nullptr);
  IVaultFile* opened = vault->OpenFile("empty.map");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetSize(), 0u);
  opened->Release();
  vault->Release();
  DeleteFileA(hugePath.c_str());
}

TEST(EaselStandIn, KeepsPixelsAndCopiesThemClipped) {
  auto createCanvas = Export<CreateICanvasFn>("Easel.dll", "CreateICanvas");
  auto createBitmap = Export<CreateIBitmapFn>("Easel.dll", "CreateIBitmap");
  ASSERT_NE(createCanvas, nullptr);
  ASSERT_NE(createBitmap, nullptr);
  ICanvas* canvas = nullptr;
  IBitmap* surface = nullptr;
  IBitmap* small = nullptr;
  ASSERT_NE(createCanvas(1, &canvas, nullptr), 0);
  ASSERT_NE(createBitmap(1, &surface, 0), 0);
  ASSERT_NE(createBitmap(1, &small, 0), 0);
  // With no surface attached the canvas has no size and no rows, and asking for them is allowed.
  EXPECT_EQ(canvas->GetWidth(), 0);
  EXPECT_EQ(canvas->GetRowBits(0), nullptr);
  surface->SetSize(800, 600);
  canvas->AttachSurface(surface);
  EXPECT_EQ(canvas->GetSurface(), surface);
  EXPECT_EQ(canvas->GetWidth(), 800);
  EXPECT_EQ(canvas->GetHeight(), 600);
  // Rows run from 0 to height - 1: 599 is the last of 600, and the rows on either side of the
  // range give null.
  ASSERT_NE(canvas->GetRowBits(599), nullptr);
  EXPECT_EQ(canvas->GetRowBits(600), nullptr);
  EXPECT_EQ(canvas->GetRowBits(-1), nullptr);

  // Two marked pixels, (20, 10) and the surface's last one at (799, 599), show below where each
  // copy lands.
  canvas->GetRowBits(10)[20] = 0xF800;
  canvas->GetRowBits(599)[799] = 0x07E0;
  small->SetSize(100, 100);
  // The source starts at (15, 5), so the pixel at (20, 10) arrives at (5, 5).
  small->CopyFrom(0, 0, 100, 100, surface, 20 - 5, 10 - 5, 0);
  // The bottom-right corner: only the part inside the surface is copied.
  small->CopyFrom(0, 50, 100, 100, surface, 750, 590, 0);
  // The canvas only looks onto the attached bitmap, so attaching the small one lets its pixels be
  // read.
  canvas->AttachSurface(small);
  EXPECT_EQ(canvas->GetRowBits(5)[5], 0xF800);
  // Only 50 x 10 pixels lie inside the surface from (750, 590) on. They fill columns 0 to 49 of
  // rows 50 to 59, so (799, 599) lands at x = 799 - 750 = 49 and y = 599 - 590 + 50 = 59.
  EXPECT_EQ(canvas->GetRowBits(59)[49], 0x07E0);
  canvas->Clear();
  EXPECT_EQ(canvas->GetRowBits(5)[5], 0);
  canvas->Release();
  small->Release();
  surface->Release();
}

// Each line is its stamp, its text without trailing line ends and one CR LF, whole even while
// other threads write theirs; the longest lines the trace helpers format too, and longer ones.
TEST(LogbookStandIn, WritesEveryLineWholeBesideOtherThreads) {
  auto create = Export<CreateLogbookObjectFn>("Logbook.dll", "CreateLogbookObject");
  ASSERT_NE(create, nullptr);
  const std::string path = std::string(ZO_STANDIN_WORK) + "/logbook_lines.txt";
  // Lines left by an earlier run would upset the counts at the end.
  std::remove(path.c_str());
  ILogbook* logbook = nullptr;
  ASSERT_NE(create(6, 2, nullptr, 0, WindowsPath(path).c_str(), nullptr, 0, &logbook), 0);
  const std::string longest(2047, 'L');
  constexpr int kThreads = 4;
  constexpr int kLines = 300;
  std::vector<std::thread> writers;
  // All threads write to the one logbook. They hold longest by reference, so they must be joined
  // before it goes out of scope.
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([logbook, t, &longest] {
      for (int n = 0; n < kLines; ++n) {
        const std::string text = n % 50 == 0 ? longest : "thread " + std::to_string(t) +
                                                             " line " + std::to_string(n) +
                                                             (n % 2 == 0 ? "\r\n" : "");
        logbook->Write(text.c_str(), kTraceColourDefault, 9, 0, 1, 0);
      }
    });
  for (std::thread& writer : writers) writer.join();
  const std::string huge(3000, 'H');  // beyond what the helpers format: written in pieces
  logbook->Write((huge + "\n").c_str(), kTraceColourDefault, 9, 0, 1, 0);
  // Its level, 3, is above the logbook's 2, so it must leave no trace. If it were written, it
  // would take the place of the huge line as the last one.
  logbook->Write("above the level", kTraceColourDefault, 9, 3, 1, 0);
  logbook->Release();

  // Binary mode keeps each CR LF as it is in the file, so the line ends themselves are tested.
  std::ifstream file(path, std::ios::binary);
  std::stringstream read;
  read << file.rdbuf();
  const std::string content = read.str();
  // For each thread, the number its next short line should carry.
  std::vector<int> next(kThreads, 0);
  int lines = 0, longLines = 0;
  for (size_t at = 0; at < content.size();) {
    const size_t end = content.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a line without its end at " << at;
    const std::string line = content.substr(at, end - at);
    at = end + 2;
    // The stamp takes 24 characters with its closing space; three fixed positions are checked and
    // the text starts at 24.
    ASSERT_GE(line.size(), 24u) << line;
    ASSERT_EQ(line[4], '-');
    ASSERT_EQ(line[19], '.');
    ASSERT_EQ(line[23], ' ');
    const std::string text = line.substr(24);
    ++lines;
    if (lines == 1) {
      EXPECT_EQ(text, "Logbook opened at level 2");
      continue;
    }
    if (text == longest) {
      ++longLines;
      continue;
    }
    if (at == content.size()) {
      EXPECT_EQ(text, huge);
      continue;
    }
    int thread = -1, n = -1;
    ASSERT_EQ(std::sscanf(text.c_str(), "thread %d line %d", &thread, &n), 2) << text;
    ASSERT_TRUE(thread >= 0 && thread < kThreads) << text;
    // sscanf ignores whatever follows the second number, so the line is built again and compared
    // to catch a tail from another thread.
    EXPECT_EQ(text, "thread " + std::to_string(thread) + " line " + std::to_string(n));
    while (next[thread] % 50 == 0) ++next[thread];  // the long ones are counted apart
    EXPECT_EQ(n, next[thread]) << "thread " << thread << "'s lines out of order or torn";
    ++next[thread];
  }
  EXPECT_EQ(longLines, kThreads * (kLines / 50));
  // The opening line, 4 * 300 = 1200 lines from the threads and the huge one make 1202.
  EXPECT_EQ(lines, 1 + kThreads * kLines + 1);
  std::remove(path.c_str());
}

}  // namespace
