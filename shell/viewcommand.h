#pragma once
#include "viewer/viewstate.h"

// View, as the button, the keys, a click and Find run it: reads Order to
// view, First in order to view, Number to view and the drawing options from
// the Parameters window when it runs (a number field that is no number stops
// it there with the conversion error), brings Number and First within what
// the order and the face numbers allow and writes the corrections back,
// then shows the view: drawn on the main window, or with Strip lists as
// lines in the Messages window. Before Generate it says so and does nothing.
void viewMaps();

// Shows a view made from values: draws it on the main window, where it
// becomes the view drawn, or with Strip lists writes its lists and leaves
// the picture as it is; sets the caption and logs what the view has to say.
void showView(const ViewState& view);

// A repaint asked for by the window system (a resize, an uncovering): draws
// the view drawn last again, laid out for the paint box's size. It reads no
// field, so it raises no error and logs nothing; before any view it leaves
// the paint box as it is, and before Generate it says to press Generate.
void repaintView();

// The drawing options as the Parameters window sets them now.
ViewOptions optionsFromFields();
