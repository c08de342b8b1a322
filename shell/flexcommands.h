#pragma once
#include <string>

#include "flexing/flexnotation.h"

// The Flexagon window's commands. Each reads what it needs when it runs,
// works on the program's open flexagon and shows the window again; what it
// has to say goes to the Messages window.

// "Flex..." on the main menu: asks for a map, starting from the one in view
// (shown alone, else under the last right click, else the grid's first).
void flexMap();
// Opens the Flexagon window on the map the text names, as Find map reads it;
// a code of a map beyond the catalogue is flexed from the code. Logs
// "Flexing IDENTITY: A on top, B below.", or why there is nothing to flex.
void flexMapCommand(const std::string& text);
// Applies a sequence of P, P', >, < and ^ at once (no animation) and logs
// the flexing line; a pinch where the flexagon does not open is refused
// with its line, and the rest of the sequence is not applied.
void flexDoCommand(const std::string& sequence);
// Logs the Tuckerman traverse from where the flexagon is, and the states.
void flexTraverseCommand();
void flexStatesCommand();
// "TOP BOTTOM STATE STATES", or an empty text when no flexagon is open.
std::string flexStatus();

// The window's own buttons, keys and clicks: one flex, shown moving when
// Animate is on.
void flexOnce(Flex flex);
void flexUndo();
void flexRedo();
void flexReset();
void flexStep();
void flexPlay();
void flexCopyTraverse();
void flexToState(int k);
void flexSavePicture();
// A key of the Flexagon window: P, Shift+P or ', > or ., < or ",", ^, T.
void flexKey(char key);
// A left click on the table of states flexes to that state.
void flexClickAt(int x, int y);
// The timer: a frame of the flex moving, and the traverse playing.
void flexTick();
// Draws the window's surface again (a repaint, a resize).
void repaintFlexagon();
