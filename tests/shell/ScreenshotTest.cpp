// Screenshots: the 5-6-5 frame turned into BGR rows, the JPEG written through ijl15.dll (loaded
// from beside the test) and read back with a JPEG decoder, the shot saved into the Screenshots
// folder, and the file name of a moment.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/WorkingDirectory.h"
#include "sdk/IParley.h"
#include "shell/Screenshot.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/GameFolder.h"

#define STBI_ONLY_JPEG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

constexpr uint16_t Pack565(int red5, int green6, int blue5) {
  return static_cast<uint16_t>(red5 << 11 | green6 << 5 | blue5);
}

TEST(CanvasToBgr, WidensEveryChannelAndStoresBlueGreenRed) {
  RecordingCanvas canvas(4, 2);
  const uint16_t row0[] = {Pack565(31, 0, 0), Pack565(0, 63, 0), Pack565(0, 0, 31),
                           Pack565(2, 17, 20)};
  const uint16_t row1[] = {Pack565(1, 1, 1), Pack565(9, 40, 5), 0, Pack565(31, 63, 31)};
  std::copy(std::begin(row0), std::end(row0), canvas.GetRowBits(0));
  std::copy(std::begin(row1), std::end(row1), canvas.GetRowBits(1));
  int32_t pad = -1;
  const std::vector<uint8_t> bgr = CanvasToBgr(canvas, &pad);
  EXPECT_EQ(pad, 0);
  // c5 -> c << 3 | (c & 7); g6 -> g << 2 | (g & 3).
  const std::vector<uint8_t> expected = {
      0,   0,   255, 0,   255, 0,   255, 0,   0,   164, 69,  18,   // row 0
      9,   5,   9,   45,  160, 73,  0,   0,   0,   255, 255, 255,  // row 1
  };
  EXPECT_EQ(bgr, expected);
}

TEST(CanvasToBgr, RowsOfOddWidthArePaddedToFourBytes) {
  const struct {
    int32_t width;
    int32_t pad;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 1}, {800, 0}};
  for (const auto& c : cases) {
    RecordingCanvas canvas(c.width, 3);
    for (int32_t row = 0; row < 3; ++row) canvas.GetRowBits(row)[c.width - 1] = Pack565(31, 0, 0);
    int32_t pad = -1;
    const std::vector<uint8_t> bgr = CanvasToBgr(canvas, &pad);
    EXPECT_EQ(pad, c.pad) << c.width;
    const size_t stride = static_cast<size_t>(c.width) * 3 + c.pad;
    ASSERT_EQ(bgr.size(), stride * 3) << c.width;
    // The last pixel of every row is red, in its own row's place.
    for (size_t row = 0; row < 3; ++row) EXPECT_EQ(bgr[row * stride + c.width * 3 - 1], 255);
  }
}

// A canvas painted in large blocks of distinct colours, so that JPEG loss stays small.
void PaintBlocks(RecordingCanvas& canvas) {
  const uint16_t colours[] = {Pack565(31, 0, 0), Pack565(0, 63, 0),  Pack565(0, 0, 31),
                              Pack565(20, 50, 4), Pack565(4, 10, 28), Pack565(31, 63, 31)};
  for (int32_t row = 0; row < canvas.GetHeight(); ++row) {
    uint16_t* pixels = canvas.GetRowBits(row);
    for (int32_t x = 0; x < canvas.GetWidth(); ++x)
      pixels[x] = colours[(row / 40 * 7 + x / 40) % 6];
  }
}

struct Rgb {
  int red, green, blue;
};

Rgb CanvasRgb(RecordingCanvas& canvas, int x, int y) {
  const uint16_t pixel = canvas.GetRowBits(y)[x];
  const int r = pixel >> 11, g = (pixel >> 5) & 63, b = pixel & 31;
  return {r << 3 | (r & 7), g << 2 | (g & 3), b << 3 | (b & 7)};
}

TEST(SaveFrameAsJpeg, WritesTheFrameAsAJpegOfItsSize) {
  testsupport::GameFolder folder;
  const std::string file = folder.File("frame.jpg");
  RecordingCanvas canvas(800, 600);
  PaintBlocks(canvas);
  ASSERT_EQ(SaveFrameAsJpeg(&canvas, file.c_str(), 90), 1);

  int width = 0, height = 0, channels = 0;
  stbi_uc* rgb = stbi_load(file.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr) << stbi_failure_reason();
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  // Block centres, away from the edges where JPEG blurs the colours.
  for (int y = 20; y < 600; y += 40) {
    for (int x = 20; x < 800; x += 40) {
      const Rgb want = CanvasRgb(canvas, x, y);
      const stbi_uc* got = rgb + (static_cast<size_t>(y) * 800 + x) * 3;
      EXPECT_NEAR(got[0], want.red, 12) << x << "," << y;
      EXPECT_NEAR(got[1], want.green, 12) << x << "," << y;
      EXPECT_NEAR(got[2], want.blue, 12) << x << "," << y;
    }
  }
  stbi_image_free(rgb);
}

TEST(SaveFrameAsJpeg, ReadsPaddedRowsOfAnOddWidthInTheirPlace) {
  testsupport::GameFolder folder;
  const std::string file = folder.File("odd.jpg");
  RecordingCanvas canvas(37, 21);  // 111 bytes a row: one padding byte
  for (int32_t row = 0; row < 21; ++row)
    for (int32_t x = 0; x < 37; ++x)
      canvas.GetRowBits(row)[x] = row < 10 ? Pack565(31, 0, 0) : Pack565(0, 0, 31);
  ASSERT_EQ(SaveFrameAsJpeg(&canvas, file.c_str(), 95), 1);
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgb = stbi_load(file.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(width, 37);
  EXPECT_EQ(height, 21);
  const stbi_uc* top = rgb + (3 * 37 + 30) * 3;      // red rows
  const stbi_uc* bottom = rgb + (18 * 37 + 5) * 3;   // blue rows, not sheared by the padding
  EXPECT_GT(top[0], 200);
  EXPECT_LT(top[2], 60);
  EXPECT_LT(bottom[0], 60);
  EXPECT_GT(bottom[2], 200);
  stbi_image_free(rgb);
}

TEST(SaveFrameAsJpeg, FailsWithoutWritingForNoCanvasOrAnUnwritableName) {
  testsupport::GameFolder folder;
  RecordingCanvas canvas(16, 16);
  PaintBlocks(canvas);
  const std::string nullTarget = folder.File("null.jpg");
  EXPECT_EQ(SaveFrameAsJpeg(nullptr, nullTarget.c_str(), 90), 0);
  EXPECT_EQ(GetFileAttributesA(nullTarget.c_str()), INVALID_FILE_ATTRIBUTES);
  const std::string missingFolder = folder.File("no-such-folder\\frame.jpg");
  EXPECT_EQ(SaveFrameAsJpeg(&canvas, missingFolder.c_str(), 90), 0);
  EXPECT_EQ(SaveFrameAsJpeg(&canvas, folder.File("q0.jpg").c_str(), 0), 0);
  EXPECT_EQ(GetFileAttributesA(folder.File("q0.jpg").c_str()), INVALID_FILE_ATTRIBUTES);
  RecordingCanvas empty(0, 0);
  EXPECT_EQ(SaveFrameAsJpeg(&empty, folder.File("empty.jpg").c_str(), 90), 0);
}

class NoticeParley final : public IParley {
 public:
  void Release() override {}
  void Draw(ICanvas*) override {}
  void AttachChatMgr(IChatMgr*) override {}
  void ShowNotice(int32_t kind, const char* text) override {
    notices.push_back(std::to_string(kind) + " " + text);
  }
  std::vector<std::string> notices;
};

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

SYSTEMTIME Moment(WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  SYSTEMTIME now{};
  now.wYear = 2026;
  now.wMonth = month;
  now.wDay = day;
  now.wHour = hour;
  now.wMinute = minute;
  now.wSecond = second;
  return now;
}

// What the program hands the library, as the library's module log records it: the record's
// target (size, quality, 4:1:1 subsampling), the run's result and the end of the record.
TEST(SaveFrameAsJpeg, RunsOneRecordAt411AndEndsIt) {
  testsupport::GameFolder folder;
  RecordingCanvas canvas(28, 14);
  PaintBlocks(canvas);
  int written = 0, refused = 0;
  {
    // The library beside this test is the stand-in's recording build: it logs into the working
    // directory.
    CWorkingDirectory inFolder(folder.Path().c_str());
    ASSERT_TRUE(inFolder.Entered());
    written = SaveFrameAsJpeg(&canvas, folder.File("logged.jpg").c_str(), 77);
    refused = SaveFrameAsJpeg(&canvas, folder.File("missing\\refused.jpg").c_str(), 64);
  }
  EXPECT_EQ(written, 1);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(folder.Read("modules.log"),
            "write ijl15 28x14 quality=77 subsampling=1 result=0\r\nend ijl15 result=0\r\n"
            "write ijl15 28x14 quality=64 subsampling=1 result=-5\r\nend ijl15 result=0\r\n");
}

TEST(SaveScreenshotAt, WritesTheShotIntoANewFolderAndTellsThePlayer) {
  testsupport::GameFolder folder;
  RecordingCanvas canvas(24, 18);
  PaintBlocks(canvas);
  NoticeParley parley;
  ASSERT_EQ(SaveScreenshotAt(folder.Path().c_str(), Moment(4, 9, 17, 26, 35), &canvas, &parley),
            1);
  const std::string file = folder.File("Screenshots\\screen_0409172635.jpg");
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgb = stbi_load(file.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr) << file;
  stbi_image_free(rgb);
  EXPECT_EQ(width, 24);
  EXPECT_EQ(height, 18);
  EXPECT_EQ(parley.notices, (std::vector<std::string>{"2 屏幕已保存至" + file}));
  // Without a chat client the shot is still written.
  EXPECT_EQ(SaveScreenshotAt(folder.Path().c_str(), Moment(4, 9, 17, 26, 36), &canvas, nullptr),
            1);
  EXPECT_TRUE(Exists(folder.File("Screenshots\\screen_0409172636.jpg")));
}

// A notice longer than its 255 characters is cut on a whole character: in a deep folder with a
// Chinese name, the cut would otherwise fall between the two bytes of one character.
TEST(SaveScreenshotAt, ALongNoticeIsCutOnAWholeCharacter) {
  testsupport::GameFolder folder;
  // The notice is "屏幕已保存至" (12 bytes) and the file name; its 255th byte is byte 242 of
  // the folder, where a two-byte character begins. The folder's Chinese names keep the path
  // within the system's length in characters.
  constexpr size_t kCutInFolder = 255 - 12 - 1;
  std::string workDir = folder.Path();
  while (workDir.size() < kCutInFolder + 10) {
    workDir += "\\";
    if (workDir.size() < kCutInFolder && (kCutInFolder - workDir.size()) % 2 != 0) workDir += 'd';
    for (int i = 0; i < 40 && workDir.size() < kCutInFolder + 10; ++i) workDir += "截";
    ASSERT_TRUE(CreateDirectoryA(workDir.c_str(), nullptr)) << workDir;
  }
  ASSERT_EQ(static_cast<unsigned char>(workDir[kCutInFolder]), 0xBD);  // lead byte of 截

  RecordingCanvas canvas(12, 10);
  PaintBlocks(canvas);
  NoticeParley parley;
  ASSERT_EQ(SaveScreenshotAt(workDir.c_str(), Moment(2, 14, 10, 20, 30), &canvas, &parley), 1);
  const std::string file = workDir + "\\Screenshots\\screen_0214102030.jpg";
  EXPECT_TRUE(Exists(file));
  EXPECT_EQ(parley.notices,
            (std::vector<std::string>{"2 屏幕已保存至" + file.substr(0, kCutInFolder)}));
}

TEST(SaveScreenshotAt, AFailedShotLeavesNoFolderAndNoNotice) {
  RecordingCanvas empty(0, 0);
  const struct {
    const char* name;
    ICanvas* canvas;
  } cases[] = {{"no canvas", nullptr}, {"no pixels", &empty}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::GameFolder folder;
    NoticeParley parley;
    EXPECT_EQ(SaveScreenshotAt(folder.Path().c_str(), Moment(11, 2, 8, 1, 59), c.canvas, &parley),
              0);
    EXPECT_FALSE(Exists(folder.File("Screenshots"))) << "a failed shot made the folder";
    EXPECT_TRUE(parley.notices.empty());
  }
}

TEST(SaveScreenshotAt, AFailedShotKeepsAnExistingFolder) {
  testsupport::GameFolder folder;
  ASSERT_TRUE(CreateDirectoryA(folder.File("Screenshots").c_str(), nullptr));
  RecordingCanvas empty(0, 0);
  EXPECT_EQ(SaveScreenshotAt(folder.Path().c_str(), Moment(6, 30, 22, 14, 3), &empty, nullptr), 0);
  EXPECT_TRUE(Exists(folder.File("Screenshots")));
  EXPECT_FALSE(Exists(folder.File("Screenshots\\screen_0630221403.jpg")));
}

TEST(ScreenshotFileName, CarriesMonthDayAndTimeInTwoDigitsEach) {
  const struct {
    WORD month, day, hour, minute, second;
    const char* expected;
  } cases[] = {
      {3, 3, 9, 5, 7, "C:\\game\\Screenshots\\screen_0303090507.jpg"},
      {12, 31, 23, 59, 58, "C:\\game\\Screenshots\\screen_1231235958.jpg"},
      {1, 20, 0, 4, 0, "C:\\game\\Screenshots\\screen_0120000400.jpg"},
  };
  for (const auto& c : cases) {
    SYSTEMTIME now{};
    now.wYear = 2026;
    now.wMonth = c.month;
    now.wDay = c.day;
    now.wHour = c.hour;
    now.wMinute = c.minute;
    now.wSecond = c.second;
    char name[MAX_PATH];
    ScreenshotFileName("C:\\game", now, name, sizeof name);
    EXPECT_STREQ(name, c.expected);
  }
}

}  // namespace
