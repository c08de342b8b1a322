#pragma once
#include <QRgb>
#include <cstdint>

namespace platform::qt {

// Blends one colour into a run of RGB32 pixels, each by its own coverage (0
// to 255): channel = round((colour * coverage + under * (255 - coverage)) / 255),
// and the pixel opaque. A sharp redraw blends millions of pixels this way, so
// the run is taken several pixels at a time with the processor's vector
// instructions; every way gives the same pixels.
void blendCoverage(QRgb* pixels, const std::uint8_t* coverage, int count, QRgb colour);

// The ways of blending, for comparing them: one pixel at a time, four with
// SSE2 (every x86-64 processor has it), eight with AVX2.
enum class BlendWay { plain, sse2, avx2 };
// Whether this processor can blend that way.
bool canBlend(BlendWay way);
// The way blendCoverage takes: the widest the processor has, chosen once.
BlendWay chosenBlendWay();
void blendCoverageBy(BlendWay way, QRgb* pixels, const std::uint8_t* coverage, int count,
                     QRgb colour);

}  // namespace platform::qt
