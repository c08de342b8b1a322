#pragma once
#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "strips/maprecord.h"

// "Export order as CSV...": writes one record per map of order n that the
// catalogue holds (index, number, code in octal and bits, strip digits,
// upper and lower faces, the strip normalised or not) to file, whole under
// its name or, after a failure, not at all. `progress` hears how far it is,
// 0 to 1. Returns the line for the Messages window and whether the file was
// written.
struct OrderExport {
  bool written = false;
  std::string line;
};
OrderExport exportOrder(const Catalogue& catalogue, int n, const std::string& file,
                        RecordFormat format, bool normalise,
                        const std::function<void(double)>& progress);

// A file for the order's list, named after it, in the folder of the file
// chosen last: "hexaflexagons-n12.csv".
std::string suggestedExportFile(const std::string& last, int n);
