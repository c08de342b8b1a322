#pragma once
#include <vector>

// Packs rectangles onto as few pages as it can: the maximal rectangles
// method (free space kept as every largest empty rectangle, each item put
// where it leaves the shortest side over), tried with the items in a few
// orders, keeping the order that needs the fewest pages.
struct PackSize {
  double width = 0;
  double height = 0;
};

// The ways one item can lie, one rectangle each.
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
};

// Where each item goes; pageCount gets the number of pages. An item that
// fits no empty page is left at page -1.
std::vector<PackPlace> packPages(const std::vector<PackItem>& items, const PackPages& pages,
                                 int& pageCount);
