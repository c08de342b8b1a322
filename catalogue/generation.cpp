#include "catalogue/generation.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/listfile.h"
#include "catalogue/orderscan.h"
#include "platform/echotext.h"
#include "platform/textformat.h"

namespace {

struct Run {
  Run(Catalogue& catalogue, const GenerationSettings& settings, GenerationListener& listener)
      : catalogue(catalogue), settings(settings), listener(listener) {}

  Catalogue& catalogue;
  const GenerationSettings& settings;
  GenerationListener& listener;
  std::optional<ListFile> file;
  GenerationOutcome outcome;
  bool limitReached = false;
  double workDone = 0;
  double workTotal = 1;
  ScanOrder scan;

  void log(const std::string& text) { listener.line(text); }
};

// Maps of each order, known in advance, so a run can tell how far it is:
// the work of an order is the number of maps it extends times their zeros.
constexpr int knownTypes[] = {0,    0,     0,     1,      1,      1,       3,       4,
                              12,   27,    82,    228,    733,    2282,    7528,    24834,
                              83898, 285357, 983244, 3412420, 11944614, 42080170};
static_assert(std::size(knownTypes) == maxOrder + 1);

// Parents extended between two reports of progress.
constexpr int progressStep = 16384;

double orderWork(int n) { return static_cast<double>(knownTypes[n - 1]) * (n - 1); }

double runWork(int lastOrder) {
  double total = 0;
  for (int n = firstOrder + 1; n <= lastOrder; ++n) total += orderWork(n);
  return total;
}

// Lists maps the table holds at index, index+1, ...; a stored map's line is
// made from the table, so the file keeps no copy.
void listStored(Run& run, int index, int number, const MapCode* maps, int count, int top) {
  if (run.settings.listOnScreen) {
    for (int i = 0; i < count; ++i) run.listener.mapLine(index + i, number + i, maps[i]);
  }
  if (run.file) run.file->writeMaps(index, number, count, top);
}

// Lists a map past the table's end, under the table's last index.
void listUnstored(Run& run, int index, int number, MapCode map, int top) {
  if (run.settings.listOnScreen) run.listener.mapLine(index, number, map);
  if (run.file) run.file->writeUnstoredMap(index, number, map, top);
}

// The table is full at an accepted child. False when the run stops here.
bool tableFull(Run& run, int n) {
  if (run.limitReached) return true;
  const int* orderLast = run.catalogue.orderLast;
  run.log(platform::formatText("Table limit (%d) reached at #%d", mapTableSize,
                               orderLast[n] - orderLast[n - 1]));
  run.outcome.cutAtOrder = n;
  run.outcome.lastOrder = n;
  run.limitReached = true;
  if (run.settings.abortAtLimit) return false;
  run.log("Continuing just counting...");
  // The run ends with this order, so the progress runs to its end.
  run.workTotal = run.workDone + orderWork(n);
  return true;
}

// Finds the maps of order n from those of order n-1, stores and lists them.
// False when the run stops at the table limit.
bool generateOrder(Run& run, int n) {
  Catalogue& catalogue = run.catalogue;
  int* orderLast = catalogue.orderLast;
  MapCode* mapTable = catalogue.mapTable.get();
  run.log(platform::formatText(run.settings.listOnScreen ? "Order %d" : "Order %d: ", n));
  if (run.file) run.file->write("Order %d\n", n);

  int typesInOrder = 0;
  catalogue.orderTypes[n] = 0;
  orderLast[n] = orderLast[n - 1];
  const int bits = codeBits(n);
  const int firstParent = orderLast[n - 2] + 1;
  bool going = true;
  // Stores and lists the next maps the scan keeps, as many at a time as the
  // table still holds.
  const auto keep = [&](const MapCode* children, std::size_t count) {
    for (std::size_t i = 0; i < count;) {
      if (orderLast[n] < lastSlot) {
        const int room =
            static_cast<int>(std::min<std::size_t>(count - i, lastSlot - orderLast[n]));
        const int first = orderLast[n] + 1;
        std::copy(children + i, children + i + room, mapTable + first);
        listStored(run, first, typesInOrder + 1, children + i, room, bits - 1);
        orderLast[n] += room;
        typesInOrder += room;
        i += static_cast<std::size_t>(room);
      } else {
        if (!tableFull(run, n)) return going = false;
        ++typesInOrder;
        listUnstored(run, orderLast[n], typesInOrder, children[i], bits - 1);
        ++i;
      }
    }
    return true;
  };
  int reported = 0;
  const auto progress = [&](int parentsDone) {
    if (parentsDone - reported < progressStep) return;
    reported = parentsDone;
    run.listener.progress((run.workDone + parentsDone * (n - 1.0)) / run.workTotal,
                          "Order " + std::to_string(n));
  };
  run.scan(mapTable, n, firstParent, orderLast[n - 1], keep, progress);
  if (!going) return false;
  catalogue.orderTypes[n] = typesInOrder;
  run.outcome.types[n] = typesInOrder;
  run.log(platform::formatText("%d types.", typesInOrder));
  return true;
}

}  // namespace

int knownOrderTypes(int n) { return n >= firstOrder && n <= maxOrder ? knownTypes[n] : 0; }

GenerationOutcome generateMaps(Catalogue& catalogue, const GenerationSettings& settings,
                               GenerationListener& listener) {
  return generateMapsWith(catalogue, settings, listener, [](int busyThreads) -> ScanOrder {
    // The scan keeps its buffers from order to order.
    auto scan = std::make_shared<OrderScan>(busyThreads);
    return [scan](const MapCode* table, int n, int firstParent, int lastParent,
                  const OrderScan::Deliver& deliver, const OrderScan::Progress& progress) {
      scan->run(table, n, firstParent, lastParent, deliver, progress);
    };
  });
}

GenerationOutcome generateMapsWith(Catalogue& catalogue, const GenerationSettings& settings,
                                   GenerationListener& listener, const ScanMaker& makeScan) {
  Run run(catalogue, settings, listener);
  // A list file keeps two threads busy: one makes its lines, one writes them.
  run.scan = makeScan(settings.listToFile ? 2 : 0);

  catalogue.mapTable[1] = 0;
  catalogue.orderLast[2] = 0;
  catalogue.orderLast[3] = 1;
  catalogue.orderTypes[3] = 1;
  run.outcome.types[3] = 1;
  run.log("Starting:");
  if (settings.listToFile) {
    run.file.emplace(settings.fileName, catalogue.mapTable.get(),
                     [&listener](const std::string& line) { listener.line(line); });
  }
  if (settings.listOnScreen) {
    run.log("Order 3");
    listener.mapLine(1, 1, 0);
  } else {
    run.log("Order 3: 1");
  }
  if (run.file) run.file->write("Order 3\n   1    1 000 (0o)\n");

  // A value that skipped the field's validation must not take the run past
  // the largest order whose codes fit the table's words.
  run.outcome.lastOrder = std::clamp(settings.lastOrder(), firstOrder, maxOrder);
  run.workTotal = runWork(run.outcome.lastOrder);
  for (int n = firstOrder + 1; n <= run.outcome.lastOrder; ++n) {
    if (!generateOrder(run, n)) break;
    run.workDone += orderWork(n);
  }

  if (run.file && run.file->close()) {
    run.log(platform::formatText("Results saved in file %s",
                                 platform::echoText(settings.fileName).c_str()));
  }
  catalogue.ready = true;
  return run.outcome;
}
