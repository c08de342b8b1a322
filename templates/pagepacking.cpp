#include "templates/pagepacking.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>

namespace {

constexpr double slack = 1e-9;

// The cells a shape covers, row by row, as runs of cells from its box's
// top-left cell; a row may hold several runs.
struct Run {
  int row, from, to;  // inclusive
};

struct Mask {
  int width = 0;  // in cells, of the box
  int height = 0;
  double widthMm = 0;  // of the box
  double heightMm = 0;
  std::vector<Run> runs;
  long cells = 0;
};

// The x range a convex polygon covers within the band of rows lo to hi.
bool rangeInBand(const std::vector<PackPoint>& polygon, double lo, double hi, double& minX,
                 double& maxX) {
  minX = std::numeric_limits<double>::infinity();
  maxX = -minX;
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    const PackPoint a = polygon[i];
    const PackPoint b = polygon[(i + 1) % count];
    const auto take = [&](double x) { minX = std::min(minX, x), maxX = std::max(maxX, x); };
    if (a.y >= lo && a.y <= hi) take(a.x);
    for (const double y : {lo, hi}) {
      if ((a.y - y) * (b.y - y) < 0) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
  }
  return minX <= maxX;
}

// The cells of the shapes grown by `grow` on every side (a square's reach,
// so never less than the gap in any direction).
Mask maskOf(const PackSize& size, double grow, double cellMm) {
  std::vector<std::vector<PackPoint>> shapes = size.shapes;
  if (shapes.empty()) {
    shapes.push_back({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}});
  }
  Mask mask;
  mask.widthMm = size.width;
  mask.heightMm = size.height;
  mask.width = static_cast<int>(std::ceil(size.width / cellMm - slack));
  mask.height = static_cast<int>(std::ceil(size.height / cellMm - slack));
  const int firstRow = static_cast<int>(std::floor(-grow / cellMm));
  const int lastRow = static_cast<int>(std::ceil((size.height + grow) / cellMm - slack)) - 1;
  for (int row = firstRow; row <= lastRow; ++row) {
    std::vector<std::pair<int, int>> spans;
    for (const std::vector<PackPoint>& shape : shapes) {
      double minX = 0;
      double maxX = 0;
      if (!rangeInBand(shape, row * cellMm - grow, (row + 1) * cellMm + grow, minX, maxX)) continue;
      const int from = static_cast<int>(std::floor((minX - grow) / cellMm + slack));
      const int to = std::max(from, static_cast<int>(std::ceil((maxX + grow) / cellMm - slack)) - 1);
      spans.push_back({from, to});
    }
    std::sort(spans.begin(), spans.end());
    for (const auto& [from, to] : spans) {
      if (!mask.runs.empty() && mask.runs.back().row == row && from <= mask.runs.back().to + 1) {
        mask.runs.back().to = std::max(mask.runs.back().to, to);
      } else {
        mask.runs.push_back({row, from, to});
      }
    }
  }
  for (const Run& run : mask.runs) mask.cells += run.to - run.from + 1;
  return mask;
}

// The cells of one page taken so far.
class Page {
 public:
  // The page's area, with the cells that cover it; its last cells may reach
  // past its edges, which no item does.
  Page(const PackPages& pages, int top)
      : cell_(pages.cellMm),
        widthMm_(pages.width),
        heightMm_(pages.height),
        columns_(static_cast<int>(std::ceil(pages.width / cell_ - slack))),
        rows_(static_cast<int>(std::ceil(pages.height / cell_ - slack))),
        top_(top),
        words_((columns_ + 63) / 64),
        bits_(static_cast<std::size_t>(words_) * rows_, 0),
        free_(static_cast<long>(columns_) * (rows_ - top)) {}

  // Whether the mask fits with its box at (x, y); when not, the first x
  // worth trying next on this row.
  bool fits(const Mask& mask, int x, int y, int& nextX) const {
    if (x < 0 || y < top_ || x * cell_ + mask.widthMm > widthMm_ + slack ||
        y * cell_ + mask.heightMm > heightMm_ + slack) {
      nextX = x + 1;
      return false;
    }
    for (const Run& run : mask.runs) {
      const int row = y + run.row;
      if (row < 0 || row >= rows_) continue;
      const int taken = lastTaken(row, x + run.from, x + run.to);
      if (taken >= 0) {
        nextX = taken - run.from + 1;
        return false;
      }
    }
    return true;
  }

  void take(const Mask& grown, int x, int y) {
    for (const Run& run : grown.runs) {
      const int row = y + run.row;
      if (row < 0 || row >= rows_) continue;
      for (int c = std::max(0, x + run.from); c <= std::min(columns_ - 1, x + run.to); ++c) {
        std::uint64_t& word = bits_[index(row, c)];
        const std::uint64_t bit = std::uint64_t{1} << (c % 64);
        free_ -= (word & bit) == 0;
        word |= bit;
      }
    }
  }

  // The top-leftmost place for the mask, as (row, column); false when none.
  bool place(const Mask& mask, int& x, int& y, int rowLimit) const {
    if (mask.cells > free_) return false;
    for (int row = top_; row * cell_ + mask.heightMm <= heightMm_ + slack && row <= rowLimit;
         ++row) {
      for (int column = 0; column * cell_ + mask.widthMm <= widthMm_ + slack;) {
        int next = column + 1;
        if (fits(mask, column, row, next)) {
          x = column, y = row;
          return true;
        }
        column = std::max(next, column + 1);
      }
    }
    return false;
  }

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * words_ + column / 64;
  }

  // The last taken cell of a row from `from` to `to`, or -1.
  int lastTaken(int row, int from, int to) const {
    from = std::max(from, 0);
    to = std::min(to, columns_ - 1);
    for (int word = to / 64; word >= from / 64; --word) {
      std::uint64_t bits = bits_[static_cast<std::size_t>(row) * words_ + word];
      const int low = word * 64;
      if (to < low + 63) bits &= (std::uint64_t{1} << (to - low + 1)) - 1;
      if (from > low) bits &= ~((std::uint64_t{1} << (from - low)) - 1);
      if (bits != 0) return low + 63 - std::countl_zero(bits);
    }
    return -1;
  }

  double cell_, widthMm_, heightMm_;
  int columns_, rows_, top_, words_;
  std::vector<std::uint64_t> bits_;
  long free_;
};

struct ItemMasks {
  std::vector<Mask> own, grown;
};

std::vector<PackPlace> packInOrder(const std::vector<ItemMasks>& masks,
                                   const std::vector<int>& order, const PackPages& pages,
                                   int& pageCount) {
  const double cellMm = pages.cellMm;
  const int firstTop = static_cast<int>(std::ceil(pages.firstPageTop / cellMm - slack));
  std::vector<Page> spaces;
  std::vector<PackPlace> places(masks.size());
  for (int i : order) {
    PackPlace& place = places[i];
    place.page = -1;
    for (int p = 0; p <= static_cast<int>(spaces.size()) && place.page < 0; ++p) {
      const bool fresh = p == static_cast<int>(spaces.size());
      if (fresh) spaces.emplace_back(pages, p == 0 ? firstTop : 0);
      int bestX = 0;
      int bestY = std::numeric_limits<int>::max();
      int bestSize = -1;
      for (int s = 0; s < static_cast<int>(masks[i].own.size()); ++s) {
        int x = 0;
        int y = 0;
        if (!spaces[p].place(masks[i].own[s], x, y, bestY)) continue;
        if (y < bestY || (y == bestY && x < bestX)) bestX = x, bestY = y, bestSize = s;
      }
      if (bestSize < 0) {
        // What fits no empty page is left out, and takes no page of its own;
        // the first page, below its recipe, is no empty page.
        if (fresh && p > 0) {
          spaces.pop_back();
          break;
        }
        continue;
      }
      spaces[p].take(masks[i].grown[bestSize], bestX, bestY);
      place = {p, bestSize, bestX * cellMm, bestY * cellMm};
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
  std::vector<ItemMasks> masks;
  for (const PackItem& item : items) {
    ItemMasks m;
    for (const PackSize& size : item.sizes) {
      m.own.push_back(maskOf(size, 0, pages.cellMm));
      m.grown.push_back(maskOf(size, pages.gap, pages.cellMm));
    }
    masks.push_back(std::move(m));
  }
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
    std::vector<PackPlace> places = packInOrder(masks, order, pages, count);
    if (count < pageCount) {
      pageCount = count;
      best = std::move(places);
    }
  }
  return best;
}
