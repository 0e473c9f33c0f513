// The JPEG library by ordinal: the record's life (initialise, run, end), the checks of source
// and target, the channel order of the source, and the quality reaching the encoder.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "sdk/JpegLibrary.h"
#include "tests/support/GameFolder.h"

#define STBI_ONLY_JPEG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

// Loads the JPEG library, fetches three entry points by ordinal and drives them with pictures
// built in memory. Record returns a filled-in record, a test may then alter it, and the run call
// writes the file, which is judged by result code, by decoding it with stb_image or by its size.
// The record keeps raw pointers to the pixels and the path, so both must outlive the run.
// Initialising has to come before the fields are set, because it zeroes them, and a record whose
// size field is 0 is refused.
class Ijl15Test : public testing::Test {
 protected:
  void SetUp() override {
    m_Module = LoadLibraryA("ijl15.dll");
    ASSERT_NE(m_Module, nullptr);
    // GetProcAddress looks up by ordinal when its name argument is a small integer made by
    // MAKEINTRESOURCEA, so the numbers 2, 3 and 5 must match the library's export table.
    m_Init = reinterpret_cast<JpegInitFn>(
        reinterpret_cast<void*>(GetProcAddress(m_Module, MAKEINTRESOURCEA(2))));
    m_Free = reinterpret_cast<JpegFreeFn>(
        reinterpret_cast<void*>(GetProcAddress(m_Module, MAKEINTRESOURCEA(3))));
    m_Run = reinterpret_cast<JpegRunFn>(
        reinterpret_cast<void*>(GetProcAddress(m_Module, MAKEINTRESOURCEA(5))));
    ASSERT_NE(m_Init, nullptr);
    ASSERT_NE(m_Free, nullptr);
    ASSERT_NE(m_Run, nullptr);
  }
  void TearDown() override { FreeLibrary(m_Module); }

  // A record for a width x height picture of pixels (3 bytes each, rows padded) into file.
  JpegCoreProperties Record(const std::vector<uint8_t>& pixels, int32_t width, int32_t height,
                            int32_t pad, int32_t colour, const std::string& file) {
    JpegCoreProperties p;
    EXPECT_EQ(m_Init(&p), kJpegOk);
    p.dibBytes = pixels.data();
    p.dibWidth = width;
    p.dibHeight = height;
    // Padding follows the pixels of each row: with 3 pixels and a pad of 3, a row takes 3 * 3 + 3
    // = 12 bytes.
    p.dibPadBytes = pad;
    p.dibChannels = 3;
    p.dibColour = colour;
    p.jpgFile = file.c_str();
    // The target repeats the source's size, because a record whose two sizes differ is refused
    // with kJpegBadTarget.
    p.jpgWidth = width;
    p.jpgHeight = height;
    p.jpgChannels = 3;
    p.jpgColour = kJpegColourYCbCr;
    p.jpgSubsampling = kJpegSubsample411;
    p.jpgQuality = 90;
    return p;
  }

  testsupport::GameFolder m_Folder;
  HMODULE m_Module = nullptr;
  JpegInitFn m_Init = nullptr;
  JpegFreeFn m_Free = nullptr;
  JpegRunFn m_Run = nullptr;
};

// 16 x 8 pixels of one colour given in the source's byte order.
std::vector<uint8_t> Solid(uint8_t first, uint8_t second, uint8_t third) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 16 * 8; ++i) pixels.insert(pixels.end(), {first, second, third});
  return pixels;
}

// Returns the three RGB bytes of the middle pixel, or an empty vector if the file cannot be
// decoded, so callers check the size before indexing. In a 16 x 8 picture the middle is row 4,
// column 8, at byte (4 * 16 + 8) * 3 = 216.
std::vector<uint8_t> DecodedCentre(const std::string& file) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgb = stbi_load(file.c_str(), &width, &height, &channels, 3);
  if (rgb == nullptr) return {};
  const size_t at = (static_cast<size_t>(height / 2) * width + width / 2) * 3;
  std::vector<uint8_t> centre(rgb + at, rgb + at + 3);
  stbi_image_free(rgb);
  return centre;
}

TEST_F(Ijl15Test, InitialiseZeroesTheRecordAndEndingItStopsFurtherRuns) {
  JpegCoreProperties p;
  // Filling the record with a nonzero pattern first means that the zeros found afterwards can only
  // come from the initialising call.
  std::memset(&p, 0x5A, sizeof p);
  ASSERT_EQ(m_Init(&p), kJpegOk);
  EXPECT_EQ(p.size, sizeof p);
  EXPECT_EQ(p.dibBytes, nullptr);
  EXPECT_EQ(p.jpgFile, nullptr);
  EXPECT_EQ(p.jpgQuality, 0);
  EXPECT_EQ(m_Init(nullptr), kJpegBadArgument);

  const std::vector<uint8_t> pixels = Solid(10, 20, 30);
  const std::string file = m_Folder.File("ended.jpg");
  JpegCoreProperties record = Record(pixels, 16, 8, 0, kJpegColourRgb, file);
  EXPECT_EQ(m_Free(&record), kJpegOk);
  // An ended record is treated like one never initialised: running it and ending it again both
  // give kJpegBadArgument, and no file appears.
  EXPECT_EQ(m_Run(&record, kJpegWriteWholeImage), kJpegBadArgument);
  EXPECT_EQ(m_Free(&record), kJpegBadArgument);
  EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Ijl15Test, RefusesRecordsItCannotWriteAndLeavesNoFile) {
  const std::vector<uint8_t> pixels = Solid(10, 20, 30);
  const std::string file = m_Folder.File("refused.jpg");
  // Each case starts from a valid record and spoils one thing, either a field or the operation
  // code, so the expected result names the check that caught it.
  const struct {
    const char* name;
    std::function<void(JpegCoreProperties&)> change;
    int32_t operation;
    int32_t expected;
  } cases[] = {
      {"read operation", [](JpegCoreProperties&) {}, 2, kJpegBadOperation},
      {"no pixels", [](JpegCoreProperties& p) { p.dibBytes = nullptr; }, 8, kJpegBadSource},
      {"no width", [](JpegCoreProperties& p) { p.dibWidth = 0; }, 8, kJpegBadSource},
      {"four channels", [](JpegCoreProperties& p) { p.dibChannels = 4; }, 8, kJpegBadSource},
      {"unknown order", [](JpegCoreProperties& p) { p.dibColour = 0; }, 8, kJpegBadSource},
      {"pad of a row", [](JpegCoreProperties& p) { p.dibPadBytes = 4; }, 8, kJpegBadSource},
      {"no file", [](JpegCoreProperties& p) { p.jpgFile = nullptr; }, 8, kJpegBadTarget},
      {"other size", [](JpegCoreProperties& p) { p.jpgHeight = 9; }, 8, kJpegBadTarget},
      {"RGB target", [](JpegCoreProperties& p) { p.jpgColour = kJpegColourRgb; }, 8,
       kJpegBadTarget},
      {"quality 0", [](JpegCoreProperties& p) { p.jpgQuality = 0; }, 8, kJpegBadTarget},
      {"quality 101", [](JpegCoreProperties& p) { p.jpgQuality = 101; }, 8, kJpegBadTarget},
      {"not initialised", [](JpegCoreProperties& p) { p.size = 0; }, 8, kJpegBadArgument},
  };
  for (const auto& c : cases) {
    JpegCoreProperties p = Record(pixels, 16, 8, 0, kJpegColourRgb, file);
    c.change(p);
    EXPECT_EQ(m_Run(&p, c.operation), c.expected) << c.name;
    // All cases share one path, so a file written by a wrongly accepted record would also fail the
    // cases after it.
    EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES) << c.name;
  }
  EXPECT_EQ(m_Run(nullptr, kJpegWriteWholeImage), kJpegBadArgument);
  // This record has valid fields, so it passes the checks and fails only when the file is opened,
  // which has its own result code.
  const std::string unwritable = m_Folder.File("missing\\x.jpg");
  JpegCoreProperties p = Record(pixels, 16, 8, 0, kJpegColourRgb, unwritable);
  EXPECT_EQ(m_Run(&p, kJpegWriteWholeImage), kJpegCannotWrite);
}

TEST_F(Ijl15Test, SourceOrderDecidesWhichByteIsRed) {
  // Red and blue lie far apart (230 and 20), so reading the bytes in the wrong order misses by
  // 210, well beyond the tolerance of 6 that allows for JPEG's loss.
  const std::vector<uint8_t> pixels = Solid(230, 120, 20);
  const struct {
    int32_t colour;
    std::vector<int> rgb;
  } cases[] = {{kJpegColourRgb, {230, 120, 20}}, {kJpegColourBgr, {20, 120, 230}}};
  for (const auto& c : cases) {
    const std::string file = m_Folder.File("order" + std::to_string(c.colour) + ".jpg");
    JpegCoreProperties p = Record(pixels, 16, 8, 0, c.colour, file);
    ASSERT_EQ(m_Run(&p, kJpegWriteWholeImage), kJpegOk);
    const std::vector<uint8_t> centre = DecodedCentre(file);
    ASSERT_EQ(centre.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(centre[i], c.rgb[i], 6) << c.colour << " " << i;
  }
}

TEST_F(Ijl15Test, PaddedRowsAreReadAtTheirStride) {
  // 3 x 2 pixels, rows of 9 bytes plus 3 padding bytes that must not be read as pixels.
  std::vector<uint8_t> pixels;
  // If the stride were ignored, the second row would begin at byte 9, on the padding (0, 255, 0),
  // and its first pixel would come out green.
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < 3; ++x) pixels.insert(pixels.end(), {200, 40, 40});
    pixels.insert(pixels.end(), {0, 255, 0});
  }
  const std::string file = m_Folder.File("padded.jpg");
  JpegCoreProperties p = Record(pixels, 3, 2, 3, kJpegColourRgb, file);
  // The highest quality keeps the coding loss small, so a large error points to wrongly read rows.
  p.jpgQuality = 100;
  ASSERT_EQ(m_Run(&p, kJpegWriteWholeImage), kJpegOk);
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgb = stbi_load(file.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(rgb[i * 3], 200, 20) << i;
    EXPECT_NEAR(rgb[i * 3 + 1], 40, 20) << i;
  }
  stbi_image_free(rgb);
}

TEST_F(Ijl15Test, LowerQualityWritesASmallerFile) {
  // A noisy picture, where the quality shows in the size.
  std::vector<uint8_t> pixels(64 * 64 * 3);
  uint32_t seed = 12345;
  for (uint8_t& byte : pixels) {
    // The unsigned arithmetic wraps modulo 2^32, which gives the same noise on each run. The byte
    // is taken from bits 16 to 23 because the low bits of such a generator repeat after short
    // periods.
    seed = seed * 1103515245 + 12345;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  auto sizeAt = [&](int quality) {
    // The quality is part of the name, so the two pictures do not overwrite each other.
    const std::string file = m_Folder.File("q" + std::to_string(quality) + ".jpg");
    JpegCoreProperties p = Record(pixels, 64, 64, 0, kJpegColourRgb, file);
    p.jpgQuality = quality;
    EXPECT_EQ(m_Run(&p, kJpegWriteWholeImage), kJpegOk);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data);
    return data.nFileSizeLow;
  };
  const DWORD low = sizeAt(10);
  const DWORD high = sizeAt(90);
  // The size starts at 0, so this also catches a file that was never written.
  EXPECT_GT(low, 0u);
  EXPECT_LT(low, high);
}

}  // namespace
