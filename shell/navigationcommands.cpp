/*
 * Moves through the maps of an order by changing the Parameters window's fields and then calling
 * viewMaps, which draws from them. The fields are thus the shared position, while the drawn view
 * tells what is on screen now. Opening one map alone first keeps the grid on show, and Escape
 * writes that grid back into the fields. Commands that find nothing to move to return before
 * viewMaps, so the picture stays.
 */
#include "shell/navigationcommands.h"

#include <optional>

#include "forms/messagelog.h"
#include "forms/quorvane3.h"
#include "platform/keys.h"
#include "platform/textformat.h"
#include "shell/program.h"
#include "shell/statusline.h"
#include "shell/viewcommand.h"
#include "viewer/navigation.h"

namespace {

int first() { return fieldValue(fparameters->tview); }
void setFirst(int value) { setFieldValue(fparameters->tview, value); }
int countOfViewedOrder() {
  return viewedOrderCount(programState().catalogue, fieldValue(fparameters->torder));
}

// The catalogue must have been generated, and the view must be one of maps or strips, since strip
// lists are not paged by these keys.
bool keysWork() {
  return programState().catalogue.ready && fparameters->sview.itemIndex() != showStripLists;
}

// The grid a map was opened alone from: what Escape goes back to.
struct GridShown {
  int order;
  int first;
  int number;
  bool faceNumbers;
};
std::optional<GridShown>& gridBeforeAlone() {
  static std::optional<GridShown> grid;
  return grid;
}

}  // namespace

void keepGridShown() {
  // Read from the drawn view rather than the fields, which may have been edited since the drawing.
  // A view of a single map is not kept, so the grid before it survives.
  const std::optional<ViewState>& drawn = programState().drawn;
  // From one map alone to another, Escape still goes back to the grid.
  if (!drawn || drawn->number == 1) return;
  gridBeforeAlone() = GridShown{drawn->order, drawn->first, drawn->number,
                                drawn->options.faceNumbers};
}

void backToGrid() {
  if (!keysWork() || !gridBeforeAlone()) return;
  // Copied out before the reset on the next line, which destroys the kept value. With the grid
  // used up, a second Escape does nothing until another map is opened from a grid.
  const GridShown grid = *gridBeforeAlone();
  gridBeforeAlone().reset();
  Tfparameters& form = *fparameters;
  // All four values go back before the one redraw. A grid of order 9 from map 21 with 20 maps,
  // left for map 25 alone, returns as 9, 21 and 20.
  setFieldValue(form.torder, grid.order);
  setFirst(grid.first);
  setFieldValue(form.tnumber, grid.number);
  form.sfaces.setChecked(grid.faceNumbers);
  viewMaps();
}

void viewHome() {
  if (!keysWork()) return;
  setFirst(1);
  viewMaps();
}

void viewEnd() {
  if (!keysWork()) return;
  // The start depends on the page size and the order's count, so both are read at the time of the
  // key press.
  setFirst(lastPage(fieldValue(fparameters->tnumber), countOfViewedOrder()));
  viewMaps();
}

void viewKey(char ch) {
  Tfparameters& form = *fparameters;
  if (!programState().catalogue.ready || form.sview.itemIndex() == showStripLists) return;
  switch (ch) {
    case platform::chBackspace:
      form.snorm.setChecked(!form.snorm.checked());
      break;
    case platform::chEnter:
      // Strip lists were ruled out above, so this swaps the two remaining views.
      form.sview.setItemIndex(form.sview.itemIndex() == showMaps ? showStrips : showMaps);
      break;
    case '+': {
      const int f = first();
      const std::optional<int> next = nextMap(f, countOfViewedOrder());
      // At the last map there is no next one: the field keeps its value and nothing is redrawn.
      if (!next) return;
      setFirst(*next);
      break;
    }
    case '-': {
      const std::optional<int> next = previousMap(first());
      if (!next) return;
      setFirst(*next);
      break;
    }
    case '.':
    case '>': {
      const int f = first();
      const int number = fieldValue(form.tnumber);
      // Unlike the single steps, paging yields a plain number, so a page key redraws even if the
      // start has not changed.
      setFirst(nextPage(f, number, countOfViewedOrder()));
      break;
    }
    case ',':
    case '<': {
      const int f = first();
      setFirst(previousPage(f, fieldValue(form.tnumber)));
      break;
    }
    default:
      // Returns instead of breaking, so that unrelated characters do not cause a redraw.
      return;
  }
  viewMaps();
}

void selectMapAt(platform::ShiftState shift, int x, int y) {
  // Tests the middle button's bit alone, so held modifier keys do not prevent the click.
  if ((shift & platform::ssMiddle) == 0) return;
  openMapAt(x, y);
}

void openMapAt(int x, int y) {
  // A reference to the live state, not a copy, so what is needed from it has to be read before
  // viewMaps draws anew.
  const std::optional<ViewState>& drawn = programState().drawn;
  if (!drawn) return;
  // Empty where no map lies under the point; such a click changes nothing and is not logged.
  const std::optional<int> number = mapNumberAt(*drawn, x, y);
  if (!number) return;
  logLine("Selected: #%d", *number);
  // Has to come before viewMaps, which replaces the drawn view this reads.
  keepGridShown();
  // The map under the pointer is the one drawn there, whatever the fields
  // hold by now.
  Tfparameters& form = *fparameters;
  setFieldValue(form.torder, drawn->order);
  setFirst(*number);
  setFieldValue(form.tnumber, 1);
  form.sfaces.setChecked(true);
  viewMaps();
  setOutcome(platform::formatText("Selected: #%d", *number));
}
