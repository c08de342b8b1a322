#pragma once
#include <string>

#include "catalogue/catalogue.h"
#include "platform/memo.h"

// The benchmarks' own catalogue: they generate without windows.
Catalogue& benchCatalogue();

// Generates to `lastOrder` into the benchmarks' catalogue with "Abort at
// limit" as given, with the fast or the straightforward scan. With a `log`
// the run lists every map in it, as the Messages window keeps its lines;
// with a `file` it writes the list file.
void generateTo(int lastOrder, bool abortAtLimit, bool straightforward = false,
                platform::Memo* log = nullptr, const std::string& file = "");

// A log that reads packed listing lines as the Messages window does.
void readListingLines(platform::Memo& log);
