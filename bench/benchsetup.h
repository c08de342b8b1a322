#pragma once
#include <string>

#include "forms/quorvane3.h"

// The program's windows without a display, so Generate can run: its settings
// come from the Parameters window and its messages go to the log.
void setUpForms();
// Generates to `lastOrder` with "Abort at limit" as given, with the fast or
// the straightforward algorithm, listing as List item `list` says.
void generateTo(int lastOrder, bool abortAtLimit, bool straightforward = false, int list = listNone,
                const std::string& file = "");
// Empties the Messages window by making the windows anew.
void resetForms();
