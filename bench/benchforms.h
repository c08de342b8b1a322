#pragma once

// The program's windows without a display, for the benchmarks that measure
// the Messages window itself; made anew, its log is empty.
void resetForms();
