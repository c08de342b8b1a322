/*
 * Writes the stored maps of one order to a CSV file through a RecordList and words the outcome as
 * one line. The catalogue, order and file name are checked before the list is opened, and the
 * list's error is then checked after opening, between batches and on closing.
 */
#include "viewer/orderexport.h"

#include <algorithm>
#include <cstring>

#include "platform/textformat.h"
#include "strips/recordlist.h"
#include "viewer/viewmaps.h"

namespace {

// Maps handed over between two reports of progress.
constexpr int progressMaps = 1 << 16;

std::string cannotWrite(const std::string& file, int error) {
  return platform::formatText("Cannot write the CSV file \"%s\": %s", file.c_str(),
                              std::strerror(error));
}

}  // namespace

OrderExport exportOrder(const Catalogue& catalogue, int n, const std::string& file,
                        RecordFormat format, bool normalise,
                        const std::function<void(double)>& progress) {
  if (!catalogue.ready) return {false, pressGenerate};
  if (n < firstOrder || n > maxOrder || catalogue.orderCount(n) <= 0) {
    return {false, orderNotGenerated(n)};
  }
  if (file.empty()) return {false, "Export order as CSV needs a file name."};
  RecordList list(file, format, normalise);
  if (list.error() != 0) return {false, cannotWrite(file, list.error())};
  list.text(recordListHeading(format));
  const int count = catalogue.orderCount(n);
  // An order's maps are contiguous in the table and start right after the last one of the order
  // before.
  const int first = catalogue.orderLast[n - 1] + 1;
  // An error ends the loop early; close then reports it. 100000 maps go out as batches of 65536
  // and 34464.
  for (int done = 0; done < count && list.error() == 0; done += progressMaps) {
    const int size = std::min(progressMaps, count - done);
    list.maps({n, done + 1, first + done, catalogue.mapTable.get() + first + done,
               static_cast<std::size_t>(size)});
    if (progress) progress(static_cast<double>(done + size) / count);
  }
  // Success is claimed only after closing, which can still fail.
  if (const int error = list.close(); error != 0) return {false, cannotWrite(file, error)};
  std::string line = platform::formatText("Order %d exported to %s: %d maps.", n, file.c_str(), count);
  if (catalogue.orderTypes[n] > count) {
    line += platform::formatText(
        " The table holds only these of its %d maps; quorvane-cli list %d writes them all.",
        catalogue.orderTypes[n], n);
  }
  return {true, line};
}

std::string suggestedExportFile(const std::string& last, int n) {
  // The slash is kept with the folder: "maps/a.csv" and 12 give "maps/hexaflexagons-n12.csv".
  // Without one the folder is empty.
  const std::size_t slash = last.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : last.substr(0, slash + 1);
  return folder + "hexaflexagons-n" + std::to_string(n) + ".csv";
}
