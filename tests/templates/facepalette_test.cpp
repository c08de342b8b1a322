// The face colours stay apart for readers with any of the common colour
// vision deficiencies, keep black numbers readable and show on white paper.
#include "templates/facepalette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using Vec = std::array<double, 3>;

// Undoes the sRGB curve, taking a channel of 0 to 255 to linear light of 0 to 1. The dark end is a
// straight line: channel 10 is 0.0392, below the limit, and gives 0.0392 / 12.92 = 0.0030.
double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vec linearRgb(platform::Color c) {
  return {linear(platform::redOf(c)), linear(platform::greenOf(c)), linear(platform::blueOf(c))};
}

double luminance(platform::Color c) {
  const Vec v = linearRgb(c);
  return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
}

// CIELAB from linear RGB. X and Z are divided by the white point so that white comes out near
// (100, 0, 0); the weights of Y already add up to 1.
Vec lab(const Vec& rgb) {
  const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
  const auto f = [](double t) {
    // Near zero the cube root is too steep, so a line takes over. Both give 6/29 at the limit, so
    // there is no jump.
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Simulations of protanopia, deuteranopia and tritanopia at full severity
// (Machado, Oliveira and Fernandes, 2009), in linear RGB.
constexpr double deficiencies[3][3][3] = {
    {{0.152286, 1.052583, -0.204868},
     {0.114503, 0.786281, 0.099216},
     {-0.003882, -0.048116, 1.051998}},
    {{0.367322, 0.860646, -0.227968},
     {0.280085, 0.672501, 0.047413},
     {-0.011820, 0.042940, 0.968881}},
    {{1.255528, -0.076749, -0.178779},
     {-0.078411, 0.930809, 0.147602},
     {0.004733, 0.691367, 0.303900}},
};

Vec seenWith(int deficiency, const Vec& rgb) {
  // -1 stands for normal vision; 0 to 2 pick a matrix.
  if (deficiency < 0) return rgb;
  Vec out{};
  for (int i = 0; i < 3; ++i) {
    double v = 0;
    for (int j = 0; j < 3; ++j) v += deficiencies[deficiency][i][j] * rgb[j];
    // The matrices have negative weights, so a result can leave the range: pure blue gives
    // -0.204868 in the first row, which becomes 0.
    out[i] = std::clamp(v, 0.0, 1.0);
  }
  return out;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The CIEDE2000 colour difference.
double ciede2000(const Vec& a, const Vec& b) {
  const double c1 = std::hypot(a[1], a[2]);
  const double c2 = std::hypot(b[1], b[2]);
  const double cMean7 = std::pow((c1 + c2) / 2, 7);
  // Stretches the a axis for colours near grey: g is 0.5 at chroma 0 and falls towards 0 as chroma
  // grows.
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * a[1];
  const double a2 = (1 + g) * b[1];
  const double cp1 = std::hypot(a1, a[2]);
  const double cp2 = std::hypot(a2, b[2]);
  // Hue angle from 0 up to 360 degrees. A pure grey has no hue and gets 0, which the mean hue
  // below relies on.
  const auto hue = [](double y, double x) {
    if (x == 0 && y == 0) return 0.0;
    const double h = degrees(std::atan2(y, x));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(a[2], a1);
  const double h2 = hue(b[2], a2);
  double dh = 0;
  if (cp1 * cp2 != 0) {
    // Takes the short way round the circle: from hue 350 to hue 10 the difference is -340, which
    // becomes 20. With a grey on either side it stays 0.
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = b[0] - a[0];
  const double dC = cp2 - cp1;
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));
  const double lMean = (a[0] + b[0]) / 2;
  const double cMean = (cp1 + cp2) / 2;
  // When one colour is grey its hue is 0, so the plain sum is already the other colour's hue and
  // must not be halved.
  double hMean = h1 + h2;
  if (cp1 * cp2 != 0) {
    // Hues more than 180 apart are averaged across 0: 340 and 10 add up to 350, and (350 + 360) /
    // 2 = 355, not 175.
    hMean =
        std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
  }
  const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                   0.32 * std::cos(radians(3 * hMean + 6)) -
                   0.20 * std::cos(radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double c7 = std::pow(cMean, 7);
  const double rC = 2 * std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
  const double sL =
      1 + 0.015 * (lMean - 50) * (lMean - 50) / std::sqrt(20 + (lMean - 50) * (lMean - 50));
  const double sC = 1 + 0.045 * cMean;
  const double sH = 1 + 0.015 * cMean * t;
  // Couples the chroma and hue differences. It matters only around hue 275, the blues, where
  // dTheta peaks at 30; elsewhere it fades to nothing.
  const double rT = -std::sin(radians(2 * dTheta)) * rC;
  return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                   rT * (dC / sC) * (dH / sH));
}

// The smallest difference between two colours with normal vision or any of
// the three deficiencies.
double leastDifference(platform::Color a, platform::Color b) {
  // Starts above any difference that can occur, so the first pass replaces it.
  double least = 1e9;
  for (int deficiency = -1; deficiency < 3; ++deficiency) {
    least = std::min(least, ciede2000(lab(seenWith(deficiency, linearRgb(a))),
                                      lab(seenWith(deficiency, linearRgb(b)))));
  }
  return least;
}

}  // namespace

// A textbook pair of CIEDE2000 (Sharma, Wu and Dalal, 2005), so the
// measure below is the real one.
TEST(FacePalette, MeasuresDifferencesAsCiede2000) {
  EXPECT_NEAR(ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  EXPECT_NEAR(ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

TEST(FacePalette, FacesStayApartForEveryReader) {
  // The first faces, which every flexagon has, lie furthest apart.
  const struct {
    int faces;
    double least;
  } bounds[] = {{3, 20}, {6, 10.5}, {21, 7}};
  // The ranges nest, so a pair must meet the bound of each range that holds it: faces 1 and 2 need
  // 20, faces 1 and 5 need 10.5, and faces 1 and 7 need only 7.
  for (const auto& bound : bounds) {
    for (int a = 1; a <= bound.faces; ++a) {
      for (int b = 1; b < a; ++b) {
        EXPECT_GE(leastDifference(faceColor(a), faceColor(b)), bound.least)
            << "faces " << a << " and " << b;
      }
    }
  }
  // Black has luminance 0, so a ratio of 7 asks for a luminance of at least 0.3.
  for (int face = 1; face <= paletteSize; ++face) {
    // Black numbers on the tint at a contrast of 7:1 or more.
    EXPECT_GE((luminance(faceColor(face)) + 0.05) / 0.05, 7.0) << face;
    EXPECT_GE(leastDifference(faceColor(face), platform::clWhite), 10) << face;
  }
}
