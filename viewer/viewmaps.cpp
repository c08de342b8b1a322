#include "viewer/viewmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "catalogue/catalogue.h"
#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "mapview/drawmap.h"
#include "strips/drawstrip.h"

int gridSide = 0;
int cellWidth = 0;
int cellHeight = 0;
int cellMargin = 0;
int firstViewIndex = 0;
ShownGrid shownGrid;

namespace {

// Face labels need room: at most four maps, and a whole strip alone.
void limitForFaceNumbers() {
  const int show = fparameters->sview.itemIndex();
  if (!fparameters->sfaces.checked() || show == showStripLists) return;
  if (show == showStrips && fparameters->scomplete.itemIndex() == stripsComplete) {
    setFieldValue(fparameters->tnumber, 1);
  } else if (fieldValue(fparameters->tnumber) > 4) {
    setFieldValue(fparameters->tnumber, 4);
  }
}

// Keeps a field within 1..count and writes a corrected value back.
void keepWithinOrder(platform::Edit& field, int count) {
  const int value = fieldValue(field);
  if (count < value) {
    setFieldValue(field, count);
  } else if (value < 1) {
    setFieldValue(field, 1);
  }
}

}  // namespace

int viewedOrderCount(int n) {
  if (n < firstOrder || n > maxOrder) return 0;
  return orderCount(n);
}

void viewMaps(ViewRequest request) {
  if (catalogueReady == 0) {
    logLine("To initialize press Generate.");
    return;
  }
  limitForFaceNumbers();

  const int order = fieldValue(fparameters->torder);
  const int count = viewedOrderCount(order);
  // Order to view may name an order above the last Generate reached.
  if (count <= 0) {
    logLine("Order %d has not been generated.", order);
    return;
  }
  keepWithinOrder(fparameters->tnumber, count);
  keepWithinOrder(fparameters->tview, count);

  const int number = fieldValue(fparameters->tnumber);
  const int first = fieldValue(fparameters->tview);
  // The smallest side whose square holds every map.
  gridSide = static_cast<int>(std::sqrt(static_cast<double>(number)) + 0.99);
  const int width = fmain->canvas1.width();
  const int height = fmain->canvas1.height();
  cellWidth = width / gridSide;
  cellHeight = height / gridSide;
  firstViewIndex = orderLast[order - 1] + first;

  if (number != 1) {
    const int last = first + number - 1 > count ? count : first + number - 1;
    char caption[64];
    std::snprintf(caption, sizeof caption, "Order %d: #%d - #%d", order, first, last);
    fmain->setCaption(caption);
  }

  const int show = fparameters->sview.itemIndex();
  cellMargin = fparameters->sfaces.checked() && show == showMaps ? 30 : 10;

  platform::Canvas* canvas = fmain->canvas1.canvas();
  if (show != showStripLists && canvas != nullptr) {
    canvas->brush.color = platform::clWhite;
    canvas->fillRect({0, 0, width, height});
  }
  if (show != showStripLists) {
    const int last = std::min(firstViewIndex + number - 1, orderLast[order]);
    shownGrid = {gridSide,       cellWidth, cellHeight, cellMargin,
                 firstViewIndex, last,      show,       fparameters->snorm.checked()};
  }
  if (show == showStripLists && request == ViewRequest::repaint) return;

  int drawn = 0;
  for (int r = 1; r <= gridSide; ++r) {
    for (int c = 1; c <= gridSide; ++c) {
      const int left = (c - 1) * cellWidth + cellMargin;
      const int right = c * cellWidth - cellMargin;
      const int top = (r - 1) * cellHeight + cellMargin;
      const int bottom = r * cellHeight - cellMargin;
      const int index = firstViewIndex + drawn;
      if (fparameters->sview.itemIndex() == showMaps) {
        drawMap(index, left, right, top, bottom);
      } else {
        drawStrip(index, left, right, top, bottom);
      }
      ++drawn;
      if (drawn == number || firstViewIndex + drawn > orderLast[order]) return;
    }
  }
}
