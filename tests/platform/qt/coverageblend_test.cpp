/*
 * Compares each way of blending a colour into pixels with a plain formula that works one channel
 * at a time. One long span runs through the coverage values, then many short spans in a single
 * call vary the length and the starting place. A way that canBlend turns down is skipped, so a
 * pass speaks only for the ways that ran.
 */
#include "platform/qt/coverageblend.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using platform::qt::BlendWay;
using platform::qt::CoverageSpan;

namespace {

// The blend as a person would write it, one channel at a time.
QRgb blendByHand(QRgb under, QRgb colour, int coverage) {
  const auto channel = [&](int c, int u) {
    // Adding 127 rounds to the nearest value: 10 over 0 at coverage 13 is 257 / 255 = 1, at
    // coverage 12 it is 247 / 255 = 0.
    return (c * coverage + u * (255 - coverage) + 127) / 255;
  };
  return qRgb(channel(qRed(colour), qRed(under)), channel(qGreen(colour), qGreen(under)),
              channel(qBlue(colour), qBlue(under)));
}

// Every coverage against many channel values in one long run; then, in one
// call, runs of every length up to three vectors (each way's whole vectors
// and its tail) starting anywhere, with the pixels around them untouched.
TEST(CoverageBlend, EveryWayGivesThePixelsOfTheFormula) {
  for (const BlendWay way : {BlendWay::plain, BlendWay::sse2, BlendWay::avx2}) {
    if (!platform::qt::canBlend(way)) continue;
    SCOPED_TRACE(static_cast<int>(way));
    std::vector<QRgb> pixels(256);
    std::vector<std::uint8_t> coverage(256 + platform::qt::coverageReadAhead);
    for (int c = 0; c < 256; c += 5) {
      for (int a = 0; a < 256; ++a) {
        pixels[a] = qRgb(a, 255 - a, (a * 7) & 255);
        coverage[a] = static_cast<std::uint8_t>(a);
      }
      // The blend writes in place, so the formula needs the pixels from before it.
      const std::vector<QRgb> under = pixels;
      const QRgb colour = qRgb(c, 255 - c, (c * 3) & 255);
      const CoverageSpan all{pixels.data(), coverage.data(), 256};
      platform::qt::blendCoverageSpansBy(way, &all, 1, colour);
      for (int a = 0; a < 256; ++a) {
        ASSERT_EQ(pixels[a], blendByHand(under[a], colour, a))
            << "colour " << c << " coverage " << a;
      }
    }

    std::mt19937 random(7);
    // The furthest run, 24 pixels from place 3, ends at 27 and leaves 13 to show a write past the
    // end.
    constexpr int room = 40;
    std::vector<std::vector<QRgb>> runs;
    std::vector<std::vector<QRgb>> expected;
    std::vector<std::vector<std::uint8_t>> covers;
    std::vector<CoverageSpan> spans;
    // The top byte stays 0xff, as qRgb makes it, so whole pixels can be compared.
    const QRgb colour = 0xff000000 | random();
    for (int length = 0; length <= 24; ++length) {
      for (int start = 0; start < 4; ++start) {
        runs.emplace_back(room);
        covers.emplace_back(room);
        for (QRgb& p : runs.back()) p = 0xff000000 | random();
        for (std::uint8_t& a : covers.back()) a = static_cast<std::uint8_t>(random());
        expected.push_back(runs.back());
        for (int i = start; i < start + length; ++i) {
          expected.back()[i] = blendByHand(runs.back()[i], colour, covers.back()[i]);
        }
      }
    }
    for (std::size_t k = 0; k < runs.size(); ++k) {
      // Undoes the order of the loops above, four starts to a length: run 30 has length 7 and
      // start 2.
      const int length = static_cast<int>(k / 4);
      const int start = static_cast<int>(k % 4);
      spans.push_back({runs[k].data() + start, covers[k].data() + start, length});
    }
    platform::qt::blendCoverageSpansBy(way, spans.data(), static_cast<int>(spans.size()), colour);
    for (std::size_t k = 0; k < runs.size(); ++k) {
      ASSERT_EQ(runs[k], expected[k]) << "length " << k / 4 << " from " << k % 4;
    }
  }
}

}  // namespace
