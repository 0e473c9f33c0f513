#include "modules/easel/PixelRows.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "modules/easel/CpuFeatures.h"

namespace easel {

namespace {

// value / 255 for 0 <= value <= 255 * 63 + 127, the largest sum a channel mix makes.
constexpr int32_t DivideBy255(int32_t value) { return (value * 32897) >> 23; }
static_assert(DivideBy255(255 * 63 + 127) == (255 * 63 + 127) / 255, "top of the range");

// Fills table with the mix of the channel value over by alpha onto every under value, placed at
// shift.
template <int32_t kSize>
void MakeChannel(uint16_t (&table)[kSize], int32_t over, int32_t alpha, int32_t shift) {
  const int32_t overPart = over * alpha + 127;
  for (int32_t under = 0; under < kSize; ++under)
    table[under] = static_cast<uint16_t>(DivideBy255(overPart + under * (255 - alpha)) << shift);
}

// Two pixels as one 32-bit word, both colour key.
constexpr uint32_t kKeyPair = uint32_t{kColourKey} << 16 | kColourKey;

// 0xFFFF in each 16-bit half of pair that is not the colour key, 0 in each that is.
inline uint32_t OpaqueHalves(uint32_t pair) {
  const uint32_t difference = pair ^ kKeyPair;
  // The top bit of each half is set exactly when that half of difference is not zero; adding
  // the low 15 bits to 0x7FFF never carries into the other half.
  const uint32_t nonZero = ((difference & 0x7FFF7FFF) + 0x7FFF7FFF) | difference;
  return ((nonZero >> 15) & 0x00010001) * 0xFFFF;
}

// Copies the two pixels at source to target but the colour key; both are read before the write.
inline void CopyPairKeyed(uint16_t* target, const uint16_t* source) {
  uint32_t from;
  std::memcpy(&from, source, sizeof from);
  const uint32_t opaque = OpaqueHalves(from);
  if (opaque == 0) return;
  if (opaque != 0xFFFFFFFF) {
    uint32_t below;
    std::memcpy(&below, target, sizeof below);
    from = (from & opaque) | (below & ~opaque);
  }
  std::memcpy(target, &from, sizeof from);
}

inline void CopyPixelKeyed(uint16_t* target, const uint16_t* source) {
  if (*source != kColourKey) *target = *source;
}

// Copies the eight pixels at source to target but the colour key; all are read before the
// write.
__attribute__((target("sse2"))) inline void CopyEightKeyed(uint16_t* target,
                                                           const uint16_t* source) {
  __m128i* to = reinterpret_cast<__m128i*>(target);
  const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
  const __m128i key = _mm_cmpeq_epi16(from, _mm_set1_epi16(static_cast<int16_t>(kColourKey)));
  const __m128i kept = _mm_and_si128(key, _mm_loadu_si128(to));
  _mm_storeu_si128(to, _mm_or_si128(kept, _mm_andnot_si128(key, from)));
}

// Keyed copies of eight pixels from the row's start (or from its end, backwards) over the
// largest multiple of eight; returns how many pixels they covered.
__attribute__((target("sse2"))) int32_t CopyEightsKeyed(uint16_t* target, const uint16_t* source,
                                                        int32_t width, bool backwards) {
  const int32_t done = width & ~7;
  if (backwards) {
    for (int32_t x = width - 8; x >= width - done; x -= 8) CopyEightKeyed(target + x, source + x);
  } else {
    for (int32_t x = 0; x < done; x += 8) CopyEightKeyed(target + x, source + x);
  }
  return done;
}

// Fills the first multiple of eight pixels of the row; returns how many it did.
__attribute__((target("sse2"))) int32_t FillEights(uint16_t* pixels, int32_t width,
                                                   Colour565 colour) {
  const __m128i value = _mm_set1_epi16(static_cast<int16_t>(colour));
  const int32_t done = width & ~7;
  for (int32_t x = 0; x < done; x += 8)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), value);
  return done;
}

// One channel of eight pixels mixed: (overPart + under * weight) / 255, the division as
// (v + 1 + (v >> 8)) >> 8, exact for every sum a channel makes (at most 255 * 63 + 127).
__attribute__((target("sse2"))) inline __m128i MixEight(__m128i under, __m128i overPart,
                                                        __m128i weight) {
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(under, weight), overPart);
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, one), _mm_srli_epi16(sum, 8)), 8);
}

// Blends the first multiple of eight pixels of the row; returns how many it did.
__attribute__((target("sse2"))) int32_t BlendEights(uint16_t* pixels, int32_t width,
                                                    const CBlendTable& blend) {
  const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(blend.UnderWeight()));
  const __m128i red = _mm_set1_epi16(static_cast<int16_t>(blend.OverParts()[0]));
  const __m128i green = _mm_set1_epi16(static_cast<int16_t>(blend.OverParts()[1]));
  const __m128i blue = _mm_set1_epi16(static_cast<int16_t>(blend.OverParts()[2]));
  const __m128i greenMask = _mm_set1_epi16(0x3F);
  const __m128i blueMask = _mm_set1_epi16(0x1F);
  const int32_t done = width & ~7;
  for (int32_t x = 0; x < done; x += 8) {
    __m128i* at = reinterpret_cast<__m128i*>(pixels + x);
    const __m128i under = _mm_loadu_si128(at);
    const __m128i r = MixEight(_mm_srli_epi16(under, 11), red, weight);
    const __m128i g = MixEight(_mm_and_si128(_mm_srli_epi16(under, 5), greenMask), green, weight);
    const __m128i b = MixEight(_mm_and_si128(under, blueMask), blue, weight);
    const __m128i redGreen = _mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5));
    _mm_storeu_si128(at, _mm_or_si128(redGreen, b));
  }
  return done;
}

}  // namespace

CBlendTable::CBlendTable(Colour565 over, int32_t alpha) {
  alpha = std::clamp(alpha, 0, 255);
  const int32_t channels[3] = {over >> 11, (over >> 5) & 0x3F, over & 0x1F};
  MakeChannel(m_Red, channels[0], alpha, 11);
  MakeChannel(m_Green, channels[1], alpha, 5);
  MakeChannel(m_Blue, channels[2], alpha, 0);
  for (int i = 0; i < 3; ++i) m_OverParts[i] = static_cast<uint16_t>(channels[i] * alpha + 127);
  m_UnderWeight = static_cast<uint16_t>(255 - alpha);
}

void FillRow(uint16_t* pixels, int32_t width, Colour565 colour) {
  const int32_t done = HasSse2() ? FillEights(pixels, width, colour) : 0;
  std::fill_n(pixels + done, width - done, colour);
}

void BlendRow(uint16_t* pixels, int32_t width, const CBlendTable& blend) {
  const int32_t done = HasSse2() ? BlendEights(pixels, width, blend) : 0;
  for (int32_t x = done; x < width; ++x) pixels[x] = blend.Over(pixels[x]);
}

void CopyRowKeyed(uint16_t* target, const uint16_t* source, int32_t width, bool backwards) {
  // Blocks of eight pixels where the processor can, then pairs, then the odd pixel left at the
  // far end, each in the direction of the copy.
  const int32_t done = HasSse2() ? CopyEightsKeyed(target, source, width, backwards) : 0;
  if (backwards) {
    int32_t x = width - done;
    for (; x >= 2; x -= 2) CopyPairKeyed(target + x - 2, source + x - 2);
    if (x == 1) CopyPixelKeyed(target, source);
  } else {
    int32_t x = done;
    for (; x + 2 <= width; x += 2) CopyPairKeyed(target + x, source + x);
    if (x < width) CopyPixelKeyed(target + x, source + x);
  }
}

}  // namespace easel
