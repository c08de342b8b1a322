#pragma once
#include "catalogue/generation.h"

// Generation's scan done the straightforward way: every child's canonical
// value is the largest of all its rotations and reflections. Slow and plain,
// it is the oracle the fast scan is checked against; the command around it
// (messages, list file, table limit) is the program's own.
ScanMaker straightforwardScan();
