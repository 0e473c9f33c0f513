// Throughput of Easel's pixel kernels against the dividing, pixel-by-pixel code they replaced
// (kept here and in the tests' PixelReference.h), in one run on an 800 x 600 canvas: a plain and
// a blended fill, and keyed copies of sprites, of opaque tiles and of a picture keyed at random.
// Usage: bench_pixels [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "modules/easel/PixelRows.h"
#include "tests/modules/easel/PixelReference.h"

namespace {

constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 600;
constexpr double kMinimumSeconds = 0.25;

// The replaced row copy as it was: the direction decided per pixel.
void OldCopyRowKeyed(uint16_t* target, const uint16_t* source, int32_t width, bool backwards) {
  for (int32_t i = 0; i < width; ++i) {
    const int32_t x = backwards ? width - 1 - i : i;
    if (source[x] != pixelreference::kColourKey) target[x] = source[x];
  }
}

// A square picture of side pixels; opaque(x, y) decides which are not the colour key.
std::vector<uint16_t> Picture(int32_t side, const std::function<bool(int32_t, int32_t)>& opaque) {
  std::vector<uint16_t> pixels(static_cast<size_t>(side) * side);
  for (int32_t y = 0; y < side; ++y)
    for (int32_t x = 0; x < side; ++x)
      pixels[y * side + x] =
          opaque(x, y) ? static_cast<uint16_t>(0x0841 * (x % 30) + y) : pixelreference::kColourKey;
  return pixels;
}

using RowCopy = void (*)(uint16_t*, const uint16_t*, int32_t, bool);

// Covers the canvas with the picture, row copy by row copy (the last column and row clipped).
template <RowCopy kCopy>
void Cover(std::vector<uint16_t>& canvas, const std::vector<uint16_t>& picture, int32_t side) {
  for (int32_t top = 0; top < kHeight; top += side)
    for (int32_t left = 0; left < kWidth; left += side) {
      const int32_t width = std::min(side, kWidth - left);
      for (int32_t y = 0; y < side && top + y < kHeight; ++y)
        kCopy(&canvas[(top + y) * kWidth + left], &picture[y * side], width, false);
    }
}

// Best pixels per microsecond of pass (one pass touches the whole canvas) over rounds.
double Throughput(const std::function<void()>& pass, int rounds) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  double best = 0;
  for (int round = 0; round < rounds; ++round) {
    LARGE_INTEGER start, now;
    QueryPerformanceCounter(&start);
    int passes = 0;
    double seconds = 0;
    do {
      pass();
      ++passes;
      QueryPerformanceCounter(&now);
      seconds = static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart;
    } while (seconds < kMinimumSeconds);
    best = std::max(best, passes * double{kWidth} * kHeight / seconds / 1e6);
  }
  return best;
}

uint32_t Checksum(const std::vector<uint16_t>& pixels) {
  uint32_t sum = 0;
  for (uint16_t p : pixels) sum = sum * 31 + p;
  return sum;
}

struct KeyedCase {
  const char* name;
  int32_t side;
  std::function<bool(int32_t, int32_t)> opaque;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<uint16_t> canvas(static_cast<size_t>(kWidth) * kHeight, 0x39E7);
  std::printf("%-28s %12s %12s %8s\n", "kernel (800 x 600)", "old Mpx/s", "new Mpx/s", "new/old");

  // The plain fill of the whole canvas, as every frame's Clear does.
  const double oldFill = Throughput(
      [&] {
        for (int32_t y = 0; y < kHeight; ++y) std::fill_n(&canvas[y * kWidth], kWidth, 0x39E7);
      },
      rounds);
  const double newFill = Throughput(
      [&] {
        for (int32_t y = 0; y < kHeight; ++y) easel::FillRow(&canvas[y * kWidth], kWidth, 0x39E7);
      },
      rounds);
  std::printf("%-28s %12.1f %12.1f %8.2f\n", "plain fill", oldFill, newFill, newFill / oldFill);

  // The blended fill: the statistics panel's blue at alpha 128, over the whole canvas.
  constexpr uint16_t kBlue = 0x001F;
  const double oldBlend = Throughput(
      [&] {
        for (uint16_t& p : canvas) p = pixelreference::Blend565(kBlue, p, 128);
      },
      rounds);
  const double newBlend = Throughput(
      [&] {
        const easel::CBlendTable blend(kBlue, 128);
        for (int32_t y = 0; y < kHeight; ++y) easel::BlendRow(&canvas[y * kWidth], kWidth, blend);
      },
      rounds);
  std::printf("%-28s %12.1f %12.1f %8.2f\n", "blend fill, alpha 128", oldBlend, newBlend,
              newBlend / oldBlend);

  std::srand(7);
  std::vector<bool> coin(64 * 64);
  for (size_t i = 0; i < coin.size(); ++i) coin[i] = std::rand() % 2 == 0;
  const KeyedCase cases[] = {
      {"keyed copy, 64 px sprites", 64,
       [](int32_t x, int32_t y) { return (x - 32) * (x - 32) + (y - 32) * (y - 32) < 900; }},
      {"keyed copy, 32 px opaque", 32, [](int32_t, int32_t) { return true; }},
      {"keyed copy, random key", 64, [&](int32_t x, int32_t y) { return coin[y * 64 + x]; }},
  };
  for (const KeyedCase& c : cases) {
    const std::vector<uint16_t> picture = Picture(c.side, c.opaque);
    const double oldCopy =
        Throughput([&] { Cover<OldCopyRowKeyed>(canvas, picture, c.side); }, rounds);
    const double newCopy =
        Throughput([&] { Cover<easel::CopyRowKeyed>(canvas, picture, c.side); }, rounds);
    std::printf("%-28s %12.1f %12.1f %8.2f\n", c.name, oldCopy, newCopy, newCopy / oldCopy);
  }
  std::printf("checksum %08x\n", static_cast<unsigned>(Checksum(canvas)));
  return 0;
}
