// The toolkit's cursor drawing its picture: "Data\Pic\Cursor\Hand.tga" of the working directory
// through the real canvas library, or the built-in arrow when the file is missing.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/CImageLoader.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/XCursor.h"
#include "sdk/XCursorImage.h"
#include "sdk/XDesktop.h"
#include "tests/support/RecordingCanvas.h"

namespace {

// Runs a test in a fresh working directory of its own (a new path for the image cache) and
// goes back afterwards.
class CursorFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    GetCurrentDirectoryA(sizeof m_Previous, m_Previous);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::snprintf(m_Folder, sizeof m_Folder, "%spanes_cursor_%lu_%d", temp, GetCurrentProcessId(),
                  ++s_Count);
    std::filesystem::remove_all(m_Folder);
    ASSERT_TRUE(CreateDirectoryA(m_Folder, nullptr));
    ASSERT_TRUE(SetCurrentDirectoryA(m_Folder));
  }
  void TearDown() override {
    SetCurrentDirectoryA(m_Previous);
    std::filesystem::remove_all(m_Folder);
  }

  // Writes bytes to a path below the folder, making its directories.
  void WriteFile(const char* relative, const std::vector<unsigned char>& bytes) {
    std::string path = m_Folder;
    for (const char* part : {"\\Data", "\\Pic", "\\Cursor"}) {
      path += part;
      CreateDirectoryA(path.c_str(), nullptr);
    }
    path = std::string(m_Folder) + "\\" + relative;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }

  static XCursor* Cursor() { return XDesktop::GetInstance()->GetCurrentCursor(); }

  char m_Previous[MAX_PATH] = {};
  char m_Folder[MAX_PATH] = {};
  static int s_Count;
};

int CursorFolder::s_Count = 0;

TEST_F(CursorFolder, WithoutHandPictureDrawsTheBuiltInArrowAtItsPosition) {
  XCursor* cursor = Cursor();
  cursor->SetPosition(300, 200);
  XCursorImage* image = cursor->GetImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 11);
  EXPECT_EQ(image->GetHeight(), 17);
  const POINT hot = *cursor->GetHotSpot();
  const LONG left = 300 - hot.x;
  const LONG top = 200 - hot.y;

  RecordingCanvas canvas;
  cursor->DrawOn(&canvas);
  EXPECT_TRUE(canvas.blits.empty());
  ASSERT_FALSE(canvas.fills.empty());
  // The tip is one pixel in the first row; every run lies in the picture's box.
  const RECT& tip = canvas.fills.front().rect;
  EXPECT_EQ(tip.left, left);
  EXPECT_EQ(tip.top, top);
  EXPECT_EQ(tip.right, left + 1);
  EXPECT_EQ(tip.bottom, top + 1);
  LONG lowest = 0;
  for (const FillCall& run : canvas.fills) {
    EXPECT_EQ(run.rect.bottom - run.rect.top, 1);
    EXPECT_GE(run.rect.left, left);
    EXPECT_LE(run.rect.right, left + 11);
    EXPECT_GE(run.rect.top, top);
    EXPECT_EQ(run.mode, 0);
    lowest = std::max(lowest, run.rect.bottom);
  }
  EXPECT_EQ(lowest, top + 17);
  cursor->DrawOn(nullptr);  // nothing to draw on: nothing happens
}

// A 32-bit uncompressed TGA, top-down, of width x height pixels in (b, g, r, a).
std::vector<unsigned char> Tga(int width, int height, const std::vector<unsigned char>& bgra) {
  std::vector<unsigned char> file(18, 0);
  file[2] = 2;  // true colour, uncompressed
  file[12] = static_cast<unsigned char>(width);
  file[14] = static_cast<unsigned char>(height);
  file[16] = 32;
  file[17] = 0x28;  // 8 alpha bits, top-left origin
  file.insert(file.end(), bgra.begin(), bgra.end());
  return file;
}

TEST_F(CursorFolder, DrawsHandPictureWithItsKeyAtPositionMinusHotSpot) {
  // 3 x 2: red, green, transparent / blue, white, black.
  WriteFile("Data\\Pic\\Cursor\\Hand.tga",
            Tga(3, 2, {0, 0, 255, 255, 0, 255, 0, 255, 9, 9, 9, 0,  //
                       255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255}));
  XCursor* cursor = Cursor();
  XCursorImage* image = cursor->GetImage();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->GetWidth(), 3);
  ASSERT_EQ(image->GetHeight(), 2);

  HMODULE easel = LoadLibraryA("Easel.dll");
  ASSERT_NE(easel, nullptr);
  auto createCanvas = reinterpret_cast<CreateICanvasFn>(
      reinterpret_cast<void*>(GetProcAddress(easel, "CreateICanvas")));
  auto createBitmap = reinterpret_cast<CreateIBitmapFn>(
      reinterpret_cast<void*>(GetProcAddress(easel, "CreateIBitmap")));
  ICanvas* canvas = nullptr;
  IBitmap* surface = nullptr;
  ASSERT_TRUE(createCanvas(1, &canvas, nullptr));
  ASSERT_TRUE(createBitmap(1, &surface, 0));
  surface->SetSize(40, 30);
  canvas->AttachSurface(surface);
  const RECT all{0, 0, 40, 30};
  const Colour565 background = MakeColour565(10, 20, 30);
  canvas->FillRect(&all, background, 0, 255);

  cursor->SetPosition(12, 7);
  const POINT hot = *cursor->GetHotSpot();
  cursor->DrawOn(canvas);
  const int x = 12 - hot.x;
  const int y = 7 - hot.y;
  EXPECT_EQ(canvas->GetRowBits(y)[x], MakeColour565(255, 0, 0));
  EXPECT_EQ(canvas->GetRowBits(y)[x + 1], MakeColour565(0, 255, 0));
  EXPECT_EQ(canvas->GetRowBits(y)[x + 2], background);  // transparent pixel
  EXPECT_EQ(canvas->GetRowBits(y + 1)[x], MakeColour565(0, 0, 255));
  EXPECT_EQ(canvas->GetRowBits(y + 1)[x + 1], MakeColour565(255, 255, 255));
  EXPECT_EQ(canvas->GetRowBits(y + 1)[x + 3], background);
  EXPECT_EQ(canvas->GetRowBits(y - 1)[x], background);
  canvas->Release();
  surface->Release();
}

}  // namespace
