// The whole-session file on a disk that fills: run by ctest with the process's file size held
// to a limit (ulimit -f), so that a frame's write is cut short as on a full disk. The file must
// end after the last whole frame, which is what Steer and worldgen read; the frames before it
// stay exactly as written.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "world/recorder/SessionLogFile.h"

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A frame of kind, with a body of length bytes each kind + its index.
std::vector<uint8_t> Frame(uint8_t kind, uint32_t length) {
  std::vector<uint8_t> frame = {'F', 'S', 5, 0, kind, 0, 0, 0, 25, 0, 0, 0};
  for (int shift = 0; shift < 32; shift += 8) frame.push_back(static_cast<uint8_t>(length >> shift));
  for (uint32_t i = 0; i < length; ++i) frame.push_back(static_cast<uint8_t>(kind + i));
  return frame;
}

TEST(SessionLogFileOnAFullDisk, AWriteCutShortIsTakenBackAndTheWholeFramesStay) {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  const std::string log = std::string(folder) + "\\full-disk-log";
  CreateDirectoryA(log.c_str(), nullptr);
  SYSTEMTIME start{};
  start.wYear = 2026, start.wMonth = 11, start.wDay = 21, start.wHour = 13, start.wMinute = 17;
  start.wSecond = 29;
  DeleteFileA((log + "\\session_1121131729.zos").c_str());

  CSessionLogFile file;
  ASSERT_TRUE(file.Open(log.c_str(), start));
  std::vector<uint8_t> expected(kRecordFileHeader, kRecordFileHeader + sizeof kRecordFileHeader);
  // Frames of 16 + 1000 bytes until one does not fit below the limit (32 KB in CTest); never
  // more than 1 MB.
  bool refused = false;
  for (uint8_t kind = 1; kind < 250 && !refused; ++kind) {
    const std::vector<uint8_t> frame = Frame(kind, 1000);
    uint8_t head[kRecordFrameHeadSize];
    std::copy(frame.begin(), frame.begin() + kRecordFrameHeadSize, head);
    if (file.Write(head, frame.data() + kRecordFrameHeadSize, 1000)) {
      expected.insert(expected.end(), frame.begin(), frame.end());
    } else {
      refused = true;
    }
  }
  ASSERT_TRUE(refused) << "no write was refused: is the file size limit set?";
  EXPECT_GT(expected.size(), 8u);
  uint8_t head[kRecordFrameHeadSize] = {'F', 'S', 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(file.Write(head, nullptr, 0)) << "a refused file takes no more frames";
  EXPECT_EQ(ReadAll(file.Name()), expected);
}

}  // namespace
