// Screenshots: the last finished frame written as a JPEG file into the Screenshots folder of
// the working directory, announced as a system notice of the chat client.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class ICanvas;
class IParley;

constexpr int kScreenshotQuality = 90;
constexpr int32_t kScreenshotNoticeKind = 2;

// Writes canvas's 5-6-5 pixels as a JPEG file through ijl15.dll at quality (1-100). 1 when the
// file was written, 0 otherwise (null canvas, missing library, failed write).
int SaveFrameAsJpeg(ICanvas* canvas, const char* fileName, int quality);
// The canvas's pixels as BGR bytes, rows top first, each row padded to a multiple of 4 bytes;
// padBytes receives the padding of one row. Empty for a canvas without pixels.
std::vector<uint8_t> CanvasToBgr(ICanvas& canvas, int32_t* padBytes);
// "<workDir>\Screenshots\screen_MMDDhhmmss.jpg" of the local time now.
void ScreenshotFileName(const char* workDir, const SYSTEMTIME& now, char* out, size_t size);
// Saves canvas as ScreenshotFileName(workDir, now) and, when written, shows the notice
// "屏幕已保存至<file>" through parley (if any). The Screenshots folder is made when missing and
// only for a file that is written: a failed shot leaves nothing behind. 1 when written.
int SaveScreenshotAt(const char* workDir, const SYSTEMTIME& now, ICanvas* canvas,
                     IParley* parley);
// Called by the window procedure on the Print Screen key: SaveScreenshotAt with the registry's
// working directory, main canvas and chat client at the local time now.
void SaveScreenshot();
