/*
 * Saves the main canvas as a JPEG file under the work folder. SaveScreenshot gathers the
 * registry's canvas and folder and the local time; SaveScreenshotAt makes the folder and the name,
 * and SaveFrameAsJpeg converts the 16-bit rows to a padded 24-bit buffer and has the library write
 * it. A failed save comes back as 0 from both of the lower functions, and the notice is shown only
 * after a successful write.
 */
#include "shell/Screenshot.h"

#include <cstdio>

#include "diag/Cp936Cut.h"
#include "host/Global.h"
#include "sdk/ICanvas.h"
#include "sdk/IParley.h"
#include "shell/JpegLibrary.h"

namespace {

constexpr int32_t kPixelBytes = 3;
constexpr size_t kNoticeBytes = 256;

uint8_t Widen5(uint32_t channel) { return static_cast<uint8_t>((channel << 3) | (channel & 7)); }
uint8_t Widen6(uint32_t channel) { return static_cast<uint8_t>((channel << 2) | (channel & 3)); }

void DescribeSource(JpegCoreProperties& p, const std::vector<uint8_t>& pixels, int32_t width,
                    int32_t height, int32_t padBytes) {
  // Only the pointer is stored, so the pixels must outlive the library's run.
  p.dibBytes = pixels.data();
  p.dibWidth = width;
  p.dibHeight = height;
  p.dibPadBytes = padBytes;
  p.dibChannels = kPixelBytes;
  p.dibColour = kJpegColourBgr;
}

void DescribeTarget(JpegCoreProperties& p, const char* fileName, int32_t width, int32_t height,
                    int quality) {
  p.jpgFile = fileName;
  p.jpgWidth = width;
  p.jpgHeight = height;
  p.jpgChannels = kPixelBytes;
  p.jpgColour = kJpegColourYCbCr;
  p.jpgSubsampling = kJpegSubsample411;
  p.jpgQuality = quality;
}

}  // namespace

std::vector<uint8_t> CanvasToBgr(ICanvas& canvas, int32_t* padBytes) {
  const int32_t width = canvas.GetWidth();
  const int32_t height = canvas.GetHeight();
  *padBytes = 0;
  if (width <= 0 || height <= 0) return {};
  *padBytes = (width * 24 + 31) / 32 * 4 - width * kPixelBytes;
  // Rows are padded to a multiple of 4 bytes: 801 pixels take 2403 bytes plus 1 of padding, 800
  // take 2400 and none.
  const size_t stride = static_cast<size_t>(width) * kPixelBytes + *padBytes;
  std::vector<uint8_t> bgr(stride * height);
  for (int32_t row = 0; row < height; ++row) {
    const uint16_t* pixels = canvas.GetRowBits(row);
    // The buffer starts zeroed, so a row without bits stays black.
    if (pixels == nullptr) continue;
    uint8_t* to = bgr.data() + stride * row;
    for (int32_t x = 0; x < width; ++x, to += kPixelBytes) {
      const uint32_t pixel = pixels[x];
      // Blue is the low 5 bits, green the middle 6 and red the top 5; 0xF800, full red, becomes
      // the bytes 0, 0, 255.
      to[0] = Widen5(pixel & 0x1F);
      to[1] = Widen6((pixel >> 5) & 0x3F);
      to[2] = Widen5(pixel >> 11);
    }
  }
  return bgr;
}

int SaveFrameAsJpeg(ICanvas* canvas, const char* fileName, int quality) {
  if (canvas == nullptr) return 0;
  const int32_t width = canvas->GetWidth();
  const int32_t height = canvas->GetHeight();
  int32_t padBytes = 0;
  const std::vector<uint8_t> pixels = CanvasToBgr(*canvas, &padBytes);
  if (pixels.empty()) return 0;
  const JpegLibraryCalls& jpeg = JpegLibrary();
  if (!jpeg.Complete()) return 0;
  JpegCoreProperties properties{};
  if (jpeg.init(&properties) != kJpegOk) return 0;
  DescribeSource(properties, pixels, width, height, padBytes);
  DescribeTarget(properties, fileName, width, height, quality);
  const int32_t result = jpeg.run(&properties, kJpegWriteWholeImage);
  // Pairs with the successful init whether or not the write worked; the result is held across the
  // call.
  jpeg.free(&properties);
  return result == kJpegOk ? 1 : 0;
}

void ScreenshotFileName(const char* workDir, const SYSTEMTIME& now, char* out, size_t size) {
  // 14:07:09 on 5 March gives screen_0305140709.jpg; shots within the same second share a name.
  std::snprintf(out, size, "%s\\Screenshots\\screen_%02d%02d%02d%02d%02d.jpg", workDir,
                now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
}

int SaveScreenshotAt(const char* workDir, const SYSTEMTIME& now, ICanvas* canvas,
                     IParley* parley) {
  // Checked first so that no folder is made when nothing can be written.
  if (canvas == nullptr || !JpegLibrary().Complete()) return 0;
  char folder[MAX_PATH + 16];
  std::snprintf(folder, sizeof folder, "%s\\Screenshots", workDir);
  // False when the folder already exists, so a failed save removes only a folder that this call
  // made.
  const bool madeFolder = CreateDirectoryA(folder, nullptr) != FALSE;
  char fileName[MAX_PATH + 64];
  ScreenshotFileName(workDir, now, fileName, sizeof fileName);
  if (SaveFrameAsJpeg(canvas, fileName, kScreenshotQuality) == 0) {
    if (madeFolder) RemoveDirectoryA(folder);
    return 0;
  }
  if (parley != nullptr) {
    char notice[kNoticeBytes];
    // A long folder name is cut on a whole character.
    FormatWholeCp936(notice, sizeof notice, "屏幕已保存至%s", fileName);
    parley->ShowNotice(kScreenshotNoticeKind, notice);
  }
  return 1;
}

void SaveScreenshot() {
  CGlobal& registry = TheGlobal();
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // A null canvas is left for SaveScreenshotAt to refuse; a null parley merely skips the notice.
  SaveScreenshotAt(registry.WorkDir(), now, registry.MainCanvas(), registry.GetParley());
}
