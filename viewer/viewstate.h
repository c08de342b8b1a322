#pragma once
#include <optional>

#include "catalogue/catalogue.h"
#include "mapview/drawmap.h"
#include "platform/font.h"
#include "strips/drawstrip.h"

// The items of the Show choice, by their index.
enum ShowItem : int { showMaps = 0, showStrips = 1, showStripLists = 2 };

// How the cells of a view are drawn: Show and the drawing options.
struct ViewOptions {
  int show = showMaps;
  bool faceNumbers = false;
  bool normalise = false;
  bool completeStrips = false;
  bool back = false;
  bool backNumbers = true;
  bool lines = true;
  bool centreLines = false;
  bool thinLines = false;
  bool nodes = true;
  platform::Font faceFont;

  MapStyle mapStyle() const;
  StripStyle stripStyle() const;
};

// The square grid a view's maps are laid out in.
struct ViewGrid {
  int side = 0;  // cells per row and per column
  int cellWidth = 0;
  int cellHeight = 0;
  int margin = 0;  // inside every cell
};

// A cell of the grid by its place, counted from 0.
struct GridCell {
  int column = 0;
  int row = 0;
};

// The cell a point of the paint box falls in. A cell's column takes the
// points from its left edge `margin` pixels in, and the margin strip along
// the left and top edges belongs to the first column and row. Nothing for a
// point outside the grid (past its last cell, or left of or above the paint
// box) or when the cells have no size.
std::optional<GridCell> cellAt(const ViewGrid& grid, int x, int y);

// What the main window shows: a run of maps of one order, drawn one way, in
// a grid on a paint box of a size. A plain value: a command makes a new one,
// and whatever asks what is shown (a repaint, a tip, a click, a picture)
// reads the one drawn.
struct ViewState {
  int order = 0;
  int first = 0;       // the first map's number within the order, from 1
  int number = 0;      // how many maps were asked for
  int firstIndex = 0;  // catalogue index of the first cell's map
  int lastIndex = 0;   // catalogue index of the last map shown
  int orderCount = 0;  // how many maps the order has in the catalogue
  ViewOptions options;
  ViewGrid grid;
  int width = 0;  // the paint box's size
  int height = 0;
};

// How many maps of order n the catalogue holds; 0 for an order outside 3..21.
int viewedOrderCount(const Catalogue& catalogue, int n);

// Face labels need room: with face numbers, and Show not Strip lists, a
// complete strip is shown alone and otherwise at most four maps. The most
// maps the options leave room for; 0 when they set no limit.
int mostMapsWithFaceNumbers(const ViewOptions& options);

// The room kept free inside every cell: more where face labels stand
// round a map.
int cellMargin(const ViewOptions& options);

// Maps first to first+number-1 of order n, as far as the order goes, laid
// out on a paint box of width x height. The order holds maps, and first and
// number lie within 1 and its count.
ViewState layOutView(const Catalogue& catalogue, int order, int first, int number,
                     const ViewOptions& options, int width, int height);

// The same maps laid out again on a paint box of another size.
ViewState layOutAgain(const ViewState& view, int width, int height);
