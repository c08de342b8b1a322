#pragma once
#include "catalogue/generation.h"

// Generate, as the Parameters window's button runs it: reads List, Output
// file and Abort at limit, and Last order once the run asks for it (a text
// that is no number stops the run there, with the conversion error), fills
// the program's catalogue with the Messages window hearing the run, and
// writes Last order back when the table limit cut the run short. The
// windows are held busy while it runs. `makeScan`, when given, finds each
// order's maps another way.
void generateCommand(const ScanMaker& makeScan = nullptr);
