#pragma once
#include <string>

// "Export order as CSV...": asks for a file, then writes the order in view.
void exportOrderCommand();

// Writes order n's CSV list to file, the strips normalised as "Normalize
// strips" says, in the busy mode with a progress bar; the line is logged.
// Returns the line of a failure, or empty.
std::string exportOrderAsCsv(const std::string& file, int n);
