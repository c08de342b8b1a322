#pragma once

// The program's windows without a display, so Generate can run: its settings
// come from the Parameters window and its messages go to the log.
void setUpForms();
// Generates to `lastOrder` with List = None and "Abort at limit" as given,
// with the fast or the straightforward algorithm.
void generateTo(int lastOrder, bool abortAtLimit, bool straightforward = false);
