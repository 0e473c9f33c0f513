// The baseline of the game's frame cost: the least a Win32 program does to show 800 x 600
// pictures, an 800 x 600 32-bit DIB presented with SetDIBitsToDevice every 25 ms (the game's
// 40 frames per second), paced like the game's loop (drain messages, sleep 1 ms). Its buffer is
// made once; each frame changes a band of it. Runs for the given seconds, then prints the frames
// it presented.
// Usage: bench_minimal_present SECONDS
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr DWORD kFrameMs = 25;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "MinimalPresent";
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RegisterClassA(&windowClass);
  return CreateWindowExA(0, "MinimalPresent", "MinimalPresent", WS_POPUP | WS_VISIBLE, 40, 40,
                         kWidth, kHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
}

void Present(HWND window, const std::vector<uint32_t>& pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC dc = GetDC(window);
  SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, pixels.data(), &info,
                    DIB_RGB_COLORS);
  ReleaseDC(window, dc);
}

}  // namespace

int main(int argc, char** argv) {
  const DWORD seconds = argc > 1 ? static_cast<DWORD>(std::atoi(argv[1])) : 30;
  HWND window = MakeWindow();
  if (window == nullptr) return 1;
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0x00204080);
  const DWORD start = GetTickCount();
  DWORD next = start;
  long frames = 0;
  MSG message;
  while (GetTickCount() - start < seconds * 1000) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    if (GetTickCount() - next < 0x80000000u) {
      next += kFrameMs;
      const int band = static_cast<int>(frames % kHeight);
      for (int x = 0; x < kWidth; ++x)
        pixels[static_cast<size_t>(band) * kWidth + x] =
            static_cast<uint32_t>(frames) * 2654435761u;
      Present(window, pixels);
      ++frames;
    }
    Sleep(1);
  }
  std::printf("frames %ld\n", frames);
  DestroyWindow(window);
  return 0;
}
