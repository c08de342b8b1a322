#pragma once

// The grid last laid out; the mouse selection turns a click into a map with it.
extern int gridSide;
extern int cellWidth;
extern int cellHeight;
extern int cellMargin;
extern int firstViewIndex;

// The grid the paint box's picture shows, which Strip lists leave as it was:
// what a pointer resting on it points at. show is the Show item it was drawn
// with, normalised whether its strips were; its cells hold the maps with
// catalogue indices first to last.
struct ShownGrid {
  int side = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int margin = 0;
  int first = 0;
  int last = 0;
  int show = 0;
  bool normalised = false;
};
extern ShownGrid shownGrid;

// How many maps of order n the catalogue holds; 0 for an order outside 3..21.
int viewedOrderCount(int n);

// Who asks for a view: a command of the user (View, a key, a middle click),
// or the window system, which repaints the surface after a resize or when
// it is uncovered.
enum class ViewRequest { command, repaint };

// Lays the chosen run of maps of one order out in a square grid and draws each
// cell, after bringing Number to view and First in order to view within what
// the order and the face numbers allow and writing them back. Strip lists are
// written only for a command: a repaint would add the same blocks to the log
// again on every resize.
void viewMaps(ViewRequest request = ViewRequest::command);
