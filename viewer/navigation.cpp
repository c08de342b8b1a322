#include "viewer/navigation.h"

#include <algorithm>
#include <climits>

#include "catalogue/catalogue.h"
#include "forms/messagelog.h"
#include "forms/quorvane3.h"
#include "platform/keys.h"
#include "viewer/viewmaps.h"

namespace {

int toInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int first() { return fieldValue(fparameters->tview); }
void setFirst(long long value) { setFieldValue(fparameters->tview, toInt(value)); }
int countOfViewedOrder() { return viewedOrderCount(fieldValue(fparameters->torder)); }

}  // namespace

void viewKey(char ch) {
  if (catalogueReady == 0 || fparameters->sview.itemIndex() == showStripLists) return;
  switch (ch) {
    case platform::chBackspace:
      fparameters->snorm.setChecked(!fparameters->snorm.checked());
      break;
    case platform::chEnter:
      fparameters->sview.setItemIndex(fparameters->sview.itemIndex() == showMaps ? showStrips
                                                                                 : showMaps);
      break;
    case '+': {
      const int f = first();
      if (f >= countOfViewedOrder()) return;
      setFirst(f + 1LL);
      break;
    }
    case '-': {
      const int f = first();
      if (f <= 1) return;
      setFirst(f - 1LL);
      break;
    }
    case '.':
    case '>': {
      const long long next = static_cast<long long>(first()) + fieldValue(fparameters->tnumber);
      const int count = countOfViewedOrder();
      // An order not generated has no last map to stop at; the redraw says so.
      setFirst(count < next ? std::max(count, 1) : next);
      break;
    }
    case ',':
    case '<': {
      const long long next = static_cast<long long>(first()) - fieldValue(fparameters->tnumber);
      setFirst(next < 1 ? 1 : next);
      break;
    }
    default:
      return;
  }
  viewMaps();
}

void selectMapAt(platform::ShiftState shift, int x, int y) {
  if ((shift & platform::ssMiddle) == 0) return;
  openMapAt(x, y);
}

void openMapAt(int x, int y) {
  // Before any grid has been laid out (or when its cells have no size) a
  // position cannot be turned into a map.
  if (cellWidth <= 0 || cellHeight <= 0) return;
  const long long column = (static_cast<long long>(x) - cellMargin) / cellWidth;
  const long long row = (static_cast<long long>(y) - cellMargin) / cellHeight;
  const int number = toInt(first() + column + row * gridSide);
  logLine("Selected: #%d", number);
  setFirst(number);
  setFieldValue(fparameters->tnumber, 1);
  fparameters->sfaces.setChecked(true);
  viewMaps();
}
