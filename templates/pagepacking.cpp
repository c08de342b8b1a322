#include "templates/pagepacking.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace {

struct Rect {
  double x, y, width, height;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

constexpr double slack = 1e-9;

bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() - slack && b.x < a.right() - slack && a.y < b.bottom() - slack &&
         b.y < a.bottom() - slack;
}

// One page's free space: every largest empty rectangle, which may overlap.
class FreeSpace {
 public:
  explicit FreeSpace(Rect whole) : free_{whole} {}

  struct Fit {
    bool found = false;
    int size = 0;
    Rect rect{};
    double shortSide = std::numeric_limits<double>::infinity();
    double longSide = std::numeric_limits<double>::infinity();
  };

  Fit bestFit(const std::vector<PackSize>& sizes, double gap) const {
    Fit best;
    for (const Rect& f : free_) {
      for (int s = 0; s < static_cast<int>(sizes.size()); ++s) {
        const double w = sizes[s].width + gap;
        const double h = sizes[s].height + gap;
        if (w > f.width + slack || h > f.height + slack) continue;
        const double shortSide = std::min(f.width - w, f.height - h);
        const double longSide = std::max(f.width - w, f.height - h);
        if (shortSide < best.shortSide - slack ||
            (shortSide < best.shortSide + slack && longSide < best.longSide - slack)) {
          best = {true, s, {f.x, f.y, w, h}, shortSide, longSide};
        }
      }
    }
    return best;
  }

  void take(const Rect& used) {
    std::vector<Rect> next;
    for (const Rect& f : free_) {
      if (!overlaps(f, used)) {
        next.push_back(f);
        continue;
      }
      // What is left of f on each side of the used rectangle.
      if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.height});
      if (used.right() < f.right())
        next.push_back({used.right(), f.y, f.right() - used.right(), f.height});
      if (used.y > f.y) next.push_back({f.x, f.y, f.width, used.y - f.y});
      if (used.bottom() < f.bottom())
        next.push_back({f.x, used.bottom(), f.width, f.bottom() - used.bottom()});
    }
    free_.clear();
    for (std::size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      for (std::size_t j = 0; j < next.size() && !inside; ++j) {
        // Of two equal rectangles the later one goes.
        inside = j != i && contains(next[j], next[i]) && (!contains(next[i], next[j]) || j < i);
      }
      if (!inside) free_.push_back(next[i]);
    }
  }

 private:
  std::vector<Rect> free_;
};

std::vector<PackPlace> packInOrder(const std::vector<PackItem>& items,
                                   const std::vector<int>& order, const PackPages& pages,
                                   int& pageCount) {
  // Each item carries a gap to its right and below; the pages get as much more.
  const double g = pages.gap;
  const auto newPage = [&](int number) {
    const double top = number == 0 ? pages.firstPageTop : 0;
    return FreeSpace({0, top, pages.width + g, pages.height + g - top});
  };
  std::vector<FreeSpace> spaces;
  std::vector<PackPlace> places(items.size());
  for (int i : order) {
    PackPlace& place = places[i];
    place.page = -1;
    for (int p = 0; p <= static_cast<int>(spaces.size()) && place.page < 0; ++p) {
      if (p == static_cast<int>(spaces.size())) {
        FreeSpace fresh = newPage(p);
        if (!fresh.bestFit(items[i].sizes, g).found && p > 0) break;
        spaces.push_back(fresh);
      }
      const FreeSpace::Fit fit = spaces[p].bestFit(items[i].sizes, g);
      if (!fit.found) continue;
      spaces[p].take(fit.rect);
      place = {p, fit.size, fit.rect.x, fit.rect.y};
    }
  }
  pageCount = static_cast<int>(spaces.size());
  return places;
}

double smallestArea(const PackItem& item) {
  double best = std::numeric_limits<double>::infinity();
  for (const PackSize& s : item.sizes) best = std::min(best, s.width * s.height);
  return best;
}

double longestOfShortSides(const PackItem& item) {
  // The side an item cannot avoid: its longest side when lying its narrowest way.
  double best = std::numeric_limits<double>::infinity();
  for (const PackSize& s : item.sizes) best = std::min(best, std::max(s.width, s.height));
  return best;
}

}  // namespace

std::vector<PackPlace> packPages(const std::vector<PackItem>& items, const PackPages& pages,
                                 int& pageCount) {
  std::vector<int> byIndex(items.size());
  std::iota(byIndex.begin(), byIndex.end(), 0);
  const std::vector<std::function<double(const PackItem&)>> keys = {smallestArea,
                                                                    longestOfShortSides};

  std::vector<PackPlace> best;
  pageCount = std::numeric_limits<int>::max();
  for (const auto& key : keys) {
    std::vector<int> order = byIndex;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return key(items[a]) > key(items[b]); });
    int count = 0;
    std::vector<PackPlace> places = packInOrder(items, order, pages, count);
    if (count < pageCount) {
      pageCount = count;
      best = std::move(places);
    }
  }
  return best;
}
