#include "platform/qt/coverageblend.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUORVANE_X86_VECTORS 1
#endif

namespace platform::qt {

namespace {

// Both packed channels of a word at once; the products of one channel never
// reach the next, since 255 * 255 + 128 + 254 stays below 65536.
inline QRgb blendPixel(QRgb under, QRgb colour, unsigned alpha) {
  const unsigned rest = 255 - alpha;
  unsigned rb = (colour & 0xff00ff) * alpha + (under & 0xff00ff) * rest + 0x800080;
  unsigned g = (colour & 0x00ff00) * alpha + (under & 0x00ff00) * rest + 0x008000;
  // Division by 255, rounded: (t + (t >> 8)) >> 8.
  rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  g = ((g + ((g >> 8) & 0x00ff00)) >> 8) & 0x00ff00;
  return 0xff000000 | rb | g;
}

void blendPlain(QRgb* pixels, const std::uint8_t* coverage, int count, QRgb colour) {
  for (int i = 0; i < count; ++i) pixels[i] = blendPixel(pixels[i], colour, coverage[i]);
}

void spansPlain(const CoverageSpan* spans, int count, QRgb colour) {
  for (int k = 0; k < count; ++k)
    blendPlain(spans[k].pixels, spans[k].coverage, spans[k].count, colour);
}

#ifdef QUORVANE_X86_VECTORS

// The same sum as blendPixel in 16-bit lanes, one channel each; under and
// alpha hold the channels and their pixels' coverage, widened.
inline __m128i blendLanes(__m128i under, __m128i colour, __m128i alpha) {
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(128);
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(colour, alpha),
                            _mm_mullo_epi16(under, _mm_sub_epi16(full, alpha)));
  t = _mm_add_epi16(t, half);
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

inline void runSse2(QRgb* pixels, const std::uint8_t* coverage, int count, QRgb colour) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i wide = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    std::uint32_t four;
    std::memcpy(&four, coverage + i, 4);
    // Each pixel's coverage in all four of its bytes.
    __m128i alpha = _mm_cvtsi32_si128(static_cast<int>(four));
    alpha = _mm_unpacklo_epi8(alpha, alpha);
    alpha = _mm_unpacklo_epi8(alpha, alpha);
    auto* at = reinterpret_cast<__m128i*>(pixels + i);
    const __m128i under = _mm_loadu_si128(at);
    const __m128i low =
        blendLanes(_mm_unpacklo_epi8(under, zero), wide, _mm_unpacklo_epi8(alpha, zero));
    const __m128i high =
        blendLanes(_mm_unpackhi_epi8(under, zero), wide, _mm_unpackhi_epi8(alpha, zero));
    _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
  for (; i < count; ++i) pixels[i] = blendPixel(pixels[i], colour, coverage[i]);
}

void spansSse2(const CoverageSpan* spans, int count, QRgb colour) {
  for (int k = 0; k < count; ++k)
    runSse2(spans[k].pixels, spans[k].coverage, spans[k].count, colour);
}

__attribute__((target("avx2"))) inline __m256i blendLanes256(__m256i under, __m256i colour,
                                                             __m256i alpha) {
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i half = _mm256_set1_epi16(128);
  __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(colour, alpha),
                               _mm256_mullo_epi16(under, _mm256_sub_epi16(full, alpha)));
  t = _mm256_add_epi16(t, half);
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Eight pixels from `at` on, of which the first `count` (1 to 8) are blended
// and stored: the others are neither written nor read, so a run may end at
// the edge of the image.
__attribute__((target("avx2"))) inline void eightAvx2(QRgb* at, const std::uint8_t* coverage,
                                                      int count, __m256i wide) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  // Copies each pixel's coverage byte into the four bytes of its pixel.
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,  //
                                          4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), lanes);
  std::uint64_t eight;
  std::memcpy(&eight, coverage, 8);
  // Both halves hold the eight bytes, so one in-lane shuffle spreads them.
  const __m256i alpha =
      _mm256_shuffle_epi8(_mm256_set1_epi64x(static_cast<long long>(eight)), spread);
  auto* pixels = reinterpret_cast<int*>(at);
  const __m256i under = _mm256_maskload_epi32(pixels, mask);
  const __m256i low =
      blendLanes256(_mm256_unpacklo_epi8(under, zero), wide, _mm256_unpacklo_epi8(alpha, zero));
  const __m256i high =
      blendLanes256(_mm256_unpackhi_epi8(under, zero), wide, _mm256_unpackhi_epi8(alpha, zero));
  _mm256_maskstore_epi32(pixels, mask, _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
}

__attribute__((target("avx2"))) void spansAvx2(const CoverageSpan* spans, int count, QRgb colour) {
  const __m256i wide =
      _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), _mm256_setzero_si256());
  for (int k = 0; k < count; ++k) {
    const CoverageSpan& span = spans[k];
    for (int i = 0; i < span.count; i += 8) {
      eightAvx2(span.pixels + i, span.coverage + i, std::min(span.count - i, 8), wide);
    }
  }
}

#endif

using Blend = void (*)(const CoverageSpan*, int, QRgb);

Blend blendOf(BlendWay way) {
#ifdef QUORVANE_X86_VECTORS
  if (way == BlendWay::avx2) return spansAvx2;
  if (way == BlendWay::sse2) return spansSse2;
#endif
  (void)way;
  return spansPlain;
}

}  // namespace

bool canBlend(BlendWay way) {
  switch (way) {
    case BlendWay::plain:
      return true;
#ifdef QUORVANE_X86_VECTORS
    case BlendWay::sse2:
      return true;
    case BlendWay::avx2:
      // Safe before the runtime's own start-up code has asked the processor.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") != 0;
#endif
    default:
      return false;
  }
}

BlendWay chosenBlendWay() {
  static const BlendWay chosen = [] {
    if (canBlend(BlendWay::avx2)) return BlendWay::avx2;
    return canBlend(BlendWay::sse2) ? BlendWay::sse2 : BlendWay::plain;
  }();
  return chosen;
}

void blendCoverageSpans(const CoverageSpan* spans, int count, QRgb colour) {
  static const Blend blend = blendOf(chosenBlendWay());
  blend(spans, count, colour);
}

void blendCoverageSpansBy(BlendWay way, const CoverageSpan* spans, int count, QRgb colour) {
  if (canBlend(way)) blendOf(way)(spans, count, colour);
}

}  // namespace platform::qt
