// The start's picture read on a helper thread: what each kind of file gives, who owns the
// bitmap afterwards, and what happens to a read that throws or is never taken.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/PictureRead.h"
#include "sdk/IBitmap.h"
#include "tests/support/ScratchFile.h"

namespace {

// A bitmap that takes only the bytes "GOOD PICTURE" (and throws for "THROW"), and notes what
// reached it. Release only counts, so that the test can look after it.
class NotingBitmap final : public IBitmap {
 public:
  void SetSize(int32_t, int32_t) override {}
  int32_t GetWidth() override { return 0; }
  int32_t GetHeight() override { return 0; }
  void DrawOnto(ICanvas*, int32_t, int32_t, int32_t) override {}
  void CopyFrom(int32_t, int32_t, int32_t, int32_t, IBitmap*, int32_t, int32_t,
                int32_t) override {}
  int32_t LoadFromFileImage(const void* data, uint32_t size) override {
    ++loads;
    loadThread = GetCurrentThreadId();
    bytes.assign(static_cast<const char*>(data), size);
    if (bytes == "THROW") throw std::runtime_error("decoder gave up");
    return bytes == "GOOD PICTURE" ? 1 : 0;
  }
  void Release() override { ++releases; }
  void DrawTextWithFont(ITTFont*, int32_t, int32_t, const char*, Colour565, int32_t) override {}

  int loads = 0;
  int releases = 0;
  DWORD loadThread = 0;
  std::string bytes;
};

using testsupport::ScratchFile;

TEST(PictureRead, EachKindOfFileGivesItsOutcomeAndTheBitmapItsOwner) {
  struct Case {
    const char* name;
    const char* bytes;  // null: no file
    bool withBitmap;
    CPictureRead::Outcome outcome;
    int loads;  // what reached the bitmap
  };
  const Case cases[] = {
      {"picture", "GOOD PICTURE", true, CPictureRead::Outcome::kLoaded, 1},
      {"not a picture", "BM but not quite", true, CPictureRead::Outcome::kNotDecoded, 1},
      {"missing", nullptr, true, CPictureRead::Outcome::kNotOpened, 0},
      {"empty", "", true, CPictureRead::Outcome::kNotOpened, 0},
      {"no bitmap", "GOOD PICTURE", false, CPictureRead::Outcome::kNoBitmap, 0},
  };
  const char kFile[] = "picture_read.bmp";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteFileA(kFile);
    ScratchFile file(c.bytes != nullptr ? kFile : "picture_read_other.bmp",
                     c.bytes != nullptr ? c.bytes : "");
    ASSERT_TRUE(file.Made());
    NotingBitmap bitmap;
    IBitmap* taken = &bitmap;
    CPictureRead::Outcome outcome;
    {
      CPictureRead read(c.withBitmap ? &bitmap : nullptr, kFile);
      EXPECT_STREQ(read.Path(), kFile);
      outcome = read.Take(&taken);
    }
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(bitmap.loads, c.loads);
    const bool loaded = c.outcome == CPictureRead::Outcome::kLoaded;
    EXPECT_EQ(taken, loaded ? &bitmap : nullptr);
    // The caller's when loaded; released when it was given and not loaded.
    EXPECT_EQ(bitmap.releases, c.withBitmap && !loaded ? 1 : 0);
    if (c.loads > 0) {
      EXPECT_EQ(bitmap.bytes, c.bytes);
      EXPECT_NE(bitmap.loadThread, GetCurrentThreadId());  // read beside the start
    }
  }
}

TEST(PictureRead, AReadThatThrowsThrowsAtTakeAndItsBitmapIsReleased) {
  const ScratchFile file("picture_throws.bmp", "THROW");
  ASSERT_TRUE(file.Made());
  NotingBitmap bitmap;
  {
    CPictureRead read(&bitmap, "picture_throws.bmp");
    IBitmap* taken = &bitmap;
    EXPECT_THROW(read.Take(&taken), std::runtime_error);
    EXPECT_EQ(taken, nullptr);
  }
  EXPECT_EQ(bitmap.loads, 1);
  EXPECT_EQ(bitmap.releases, 1);
}

TEST(PictureRead, AReadNeverTakenIsWaitedForAndItsBitmapReleased) {
  const ScratchFile file("picture_untaken.bmp", "GOOD PICTURE");
  ASSERT_TRUE(file.Made());
  NotingBitmap bitmap;
  { CPictureRead read(&bitmap, "picture_untaken.bmp"); }
  EXPECT_EQ(bitmap.loads, 1);
  EXPECT_EQ(bitmap.releases, 1);
}

}  // namespace
