#include "platform/qt/coverageblend.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using platform::qt::BlendWay;

namespace {

// The blend as a person would write it, one channel at a time.
QRgb blendByHand(QRgb under, QRgb colour, int coverage) {
  const auto channel = [&](int c, int u) { return (c * coverage + u * (255 - coverage) + 127) / 255; };
  return qRgb(channel(qRed(colour), qRed(under)), channel(qGreen(colour), qGreen(under)),
              channel(qBlue(colour), qBlue(under)));
}

// Every coverage against every channel value, then runs of every length up
// to three vectors (so each way's whole vectors and its tail both count),
// starting anywhere in memory.
TEST(CoverageBlend, EveryWayGivesThePixelsOfTheFormula) {
  for (const BlendWay way : {BlendWay::plain, BlendWay::sse2, BlendWay::avx2}) {
    if (!platform::qt::canBlend(way)) continue;
    SCOPED_TRACE(static_cast<int>(way));
    std::vector<QRgb> pixels(256);
    std::vector<std::uint8_t> coverage(256);
    for (int c = 0; c < 256; c += 5) {
      for (int a = 0; a < 256; ++a) {
        pixels[a] = qRgb(a, 255 - a, (a * 7) & 255);
        coverage[a] = static_cast<std::uint8_t>(a);
      }
      const std::vector<QRgb> under = pixels;
      const QRgb colour = qRgb(c, 255 - c, (c * 3) & 255);
      platform::qt::blendCoverageBy(way, pixels.data(), coverage.data(), 256, colour);
      for (int a = 0; a < 256; ++a) {
        ASSERT_EQ(pixels[a], blendByHand(under[a], colour, a)) << "colour " << c << " coverage " << a;
      }
    }

    std::mt19937 random(7);
    for (int length = 0; length <= 24; ++length) {
      for (int start = 0; start < 4; ++start) {
        std::vector<QRgb> run(32);
        std::vector<std::uint8_t> cover(32);
        for (QRgb& p : run) p = 0xff000000 | random();
        for (std::uint8_t& a : cover) a = static_cast<std::uint8_t>(random());
        std::vector<QRgb> expected = run;
        const QRgb colour = 0xff000000 | random();
        for (int i = start; i < start + length && i < 32; ++i) {
          expected[i] = blendByHand(run[i], colour, cover[i]);
        }
        const int count = std::min(length, 32 - start);
        platform::qt::blendCoverageBy(way, run.data() + start, cover.data() + start, count, colour);
        ASSERT_EQ(run, expected) << "length " << length << " from " << start;
      }
    }
  }
}

}  // namespace
