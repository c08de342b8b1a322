#pragma once
#include <QRgb>
#include <cstdint>

namespace platform::qt {

// A run of RGB32 pixels and the coverage (0 to 255) of each by a colour.
struct CoverageSpan {
  QRgb* pixels;
  const std::uint8_t* coverage;
  int count;
};

// Up to this many bytes past the end of a span's coverage may be read (and
// never used): the array that holds the coverage must reach that far.
constexpr int coverageReadAhead = 8;

// Blends one colour into runs of pixels, each pixel by its own coverage:
// channel = round((colour * coverage + under * (255 - coverage)) / 255), and
// the pixel opaque. A sharp redraw blends millions of pixels, in runs of a
// few pixels each, so the runs of a stamp are taken together, several pixels
// at a time with the processor's vector instructions; every way gives the
// same pixels.
void blendCoverageSpans(const CoverageSpan* spans, int count, QRgb colour);

// The ways of blending, for comparing them: one pixel at a time, four with
// SSE2 (every x86-64 processor has it), eight with AVX2.
enum class BlendWay { plain, sse2, avx2 };
// Whether this processor can blend that way.
bool canBlend(BlendWay way);
// The way blendCoverageSpans takes: the widest the processor has, chosen once.
BlendWay chosenBlendWay();
void blendCoverageSpansBy(BlendWay way, const CoverageSpan* spans, int count, QRgb colour);

}  // namespace platform::qt
