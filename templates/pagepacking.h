#pragma once
#include <vector>

// Packs items onto as few pages as it can by their outlines, so that pieces
// that lie slanted nest into each other's free corners: each page is a grid
// of millimetre cells, an item takes the cells its outline touches, widened
// by the gap, and goes where it lies highest and then leftmost, in whichever
// of its ways that is; the items are tried in a few orders and the order
// that needs the fewest pages is kept. A page whose free cells are fewer
// than an item's is not searched.
struct PackPoint {
  double x = 0;
  double y = 0;
};

// One way an item can lie: its box, and the convex shapes it covers within
// the box, from its top-left corner; no shapes stands for the whole box.
struct PackSize {
  double width = 0;
  double height = 0;
  std::vector<std::vector<PackPoint>> shapes;
};

struct PackItem {
  std::vector<PackSize> sizes;
};

struct PackPlace {
  int page = 0;  // from 0
  int size = 0;  // which of the item's sizes
  double x = 0;  // its top-left corner within the page's area
  double y = 0;
};

struct PackPages {
  double width = 0;  // of the area items may take on a page
  double height = 0;
  double firstPageTop = 0;  // kept free at the top of the first page
  double gap = 0;           // between items
  // The side of the cells the pages are reckoned in: finer than scissors
  // cut, and coarse enough for large items to be placed quickly.
  double cellMm = 1;
};

// Where each item goes; pageCount gets the number of pages. An item that
// fits no empty page is left at page -1.
std::vector<PackPlace> packPages(const std::vector<PackItem>& items, const PackPages& pages,
                                 int& pageCount);
