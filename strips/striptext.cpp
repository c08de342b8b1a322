#include "strips/striptext.h"

#include <algorithm>
#include <map>

namespace {

// A one-third strip has a triangle for each face.
bool oneThirdLength(int length) { return length >= firstOrder && length <= maxOrder; }

MapCode digitsValue(const std::string& digits, int count) {
  MapCode value = 0;
  for (int k = 0; k < count; ++k) value = (value << 1) | (digits[k] == '1' ? 1 : 0);
  return value;
}

// The faces of the first n of `typed` triangles, when the three copies agree:
// an odd strip's middle copy is turned over, front and back exchanged.
bool firstThirdFaces(const std::vector<int>& faces, int typed, int n, StripText& strip) {
  const auto front = [&](int k) { return faces[k]; };
  const auto back = [&](int k) { return faces[typed + k]; };
  const bool odd = n % 2 == 1;
  for (int k = n; k < typed; ++k) {
    const bool turned = odd && (k / n) % 2 == 1;
    const int j = k % n;
    if (front(k) != (turned ? back(j) : front(j)) || back(k) != (turned ? front(j) : back(j))) {
      return false;
    }
  }
  strip.frontFaces.assign(faces.begin(), faces.begin() + n);
  strip.backFaces.assign(faces.begin() + typed, faces.begin() + typed + n);
  return true;
}

// n faces, each on exactly two sides of triangles, and never one triangle's
// both sides.
bool facesNameAStrip(const StripText& strip) {
  std::map<int, int> sides;
  for (int k = 0; k < strip.n; ++k) {
    if (strip.frontFaces[k] == strip.backFaces[k]) return false;
    ++sides[strip.frontFaces[k]];
    ++sides[strip.backFaces[k]];
  }
  return static_cast<int>(sides.size()) == strip.n &&
         std::all_of(sides.begin(), sides.end(), [](const auto& face) { return face.second == 2; });
}

}  // namespace

bool isWholeStrip(const std::string& digits) {
  const int length = static_cast<int>(digits.size());
  if (length % 3 != 0 || !oneThirdLength(length / 3)) return false;
  const int n = length / 3;
  for (int k = n; k < length; ++k) {
    const bool turned = n % 2 == 1 && (k / n) % 2 == 1;
    if ((digits[k] != digits[k % n]) != turned) return false;
  }
  return true;
}

std::vector<StripText> stripTextsOf(const std::string& digits, const std::vector<int>& faces,
                                    std::string& problem) {
  const int typed = static_cast<int>(digits.size());
  std::vector<int> orders;
  if (oneThirdLength(typed)) orders.push_back(typed);
  if (isWholeStrip(digits)) orders.push_back(typed / 3);
  if (orders.empty()) {
    problem = "a strip has " + std::to_string(firstOrder) + " to " + std::to_string(maxOrder) +
              " digits, or three times as many for a whole strip";
    return {};
  }

  std::vector<StripText> strips;
  problem =
      "give a face number for each side of each triangle: the front faces, then the back faces";
  for (const int n : orders) {
    StripText strip{n, digitsValue(digits, n), {}, {}};
    if (!faces.empty()) {
      const int given = static_cast<int>(faces.size()) / 2;
      if (static_cast<int>(faces.size()) % 2 != 0 || (given != typed && given != n)) continue;
      if (!firstThirdFaces(faces, given, n, strip)) {
        problem = "the face numbers differ between the strip's three copies";
        continue;
      }
      if (!facesNameAStrip(strip)) {
        problem =
            "the face numbers must name as many faces as the strip has triangles, each on two "
            "sides of triangles";
        continue;
      }
    }
    strips.push_back(strip);
  }
  if (!strips.empty()) problem.clear();
  return strips;
}
