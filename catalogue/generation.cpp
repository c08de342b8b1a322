#include "catalogue/generation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/listfile.h"
#include "catalogue/orderscan.h"
#include "forms/messagelog.h"
#include "forms/quorvane3.h"
#include "platform/application.h"

namespace {

struct Run {
  bool listOnScreen = false;
  std::optional<ListFile> file;
  bool limitReached = false;
  int lastOrder = 0;
  double workDone = 0;
  double workTotal = 1;
  ScanOrder scan;
};

// Maps of each order, known in advance, so a run can tell how far it is:
// the work of an order is the number of maps it extends times their zeros.
constexpr int knownTypes[] = {0,    0,     0,     1,      1,      1,       3,
                              4,    12,    27,    82,     228,    733,     2282,
                              7528, 24834, 83898, 285357, 983244, 3412420, 11944614};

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
  if (run.listOnScreen) {
    for (int i = 0; i < count; ++i) logMapLine(index + i, number + i, maps[i]);
  }
  if (run.file) run.file->writeMaps(index, number, count, top);
}

// Lists a map past the table's end, under the table's last index.
void listUnstored(Run& run, int index, int number, MapCode map, int top) {
  if (run.listOnScreen) logMapLine(index, number, map);
  if (run.file) run.file->writeUnstoredMap(index, number, map, top);
}

// The table is full at an accepted child. False when the run stops here.
bool tableFull(Run& run, int n) {
  if (run.limitReached) return true;
  logLine("Table limit (%d) reached at #%d", mapTableSize, orderLast[n] - orderLast[n - 1]);
  setFieldValue(fparameters->tomax, n);
  run.lastOrder = n;
  run.limitReached = true;
  if (fparameters->sabort.checked()) return false;
  logLine("Continuing just counting...");
  // The run ends with this order, so the progress runs to its end.
  run.workTotal = run.workDone + orderWork(n);
  return true;
}

// Finds the maps of order n from those of order n-1, stores and lists them.
// False when the run stops at the table limit.
bool generateOrder(Run& run, int n) {
  if (run.listOnScreen) {
    logLine("Order %d", n);
  } else {
    logLine("Order %d: ", n);
  }
  if (run.file) run.file->write("Order %d\n", n);

  int typesInOrder = 0;
  orderTypes[n] = 0;
  orderLast[n] = orderLast[n - 1];
  const int bits = 3 * n - 6;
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
    platform::application().progress((run.workDone + parentsDone * (n - 1.0)) / run.workTotal,
                                     "Order " + std::to_string(n));
  };
  run.scan(n, firstParent, orderLast[n - 1], keep, progress);
  if (!going) return false;
  orderTypes[n] = typesInOrder;
  logLine("%d types.", typesInOrder);
  return true;
}

}  // namespace

void generateMaps() {
  generateMapsWith([](int busyThreads) -> ScanOrder {
    // The scan keeps its buffers from order to order.
    auto scan = std::make_shared<OrderScan>(busyThreads);
    return [scan](int n, int firstParent, int lastParent, const OrderScan::Deliver& deliver,
                  const OrderScan::Progress& progress) {
      scan->run(n, firstParent, lastParent, deliver, progress);
    };
  });
}

void generateMapsWith(const ScanMaker& makeScan) {
  const platform::BusyScope busy;
  const int list = fparameters->sshow.itemIndex();
  Run run;
  run.listOnScreen = list == listScreen || list == listBoth;
  const bool listToFile = list == listFile || list == listBoth;
  // A list file keeps two threads busy: one makes its lines, one writes them.
  run.scan = makeScan(listToFile ? 2 : 0);

  mapTable[1] = 0;
  orderLast[2] = 0;
  orderLast[3] = 1;
  orderTypes[3] = 1;
  logLine("Starting:");
  const std::string fileName = fparameters->tfile.text();
  if (listToFile) run.file.emplace(fileName);
  if (run.listOnScreen) {
    logLine("Order 3");
    logMapLine(1, 1, 0);
  } else {
    logLine("Order 3: 1");
  }
  if (run.file) run.file->write("Order 3\n   1    1 000 (0o)\n");

  // A value that skipped the field's validation must not take the run past
  // the largest order whose codes fit the table's words.
  run.lastOrder = std::clamp(fieldValue(fparameters->tomax), firstOrder, maxOrder);
  run.workTotal = runWork(run.lastOrder);
  for (int n = firstOrder + 1; n <= run.lastOrder; ++n) {
    if (!generateOrder(run, n)) break;
    run.workDone += orderWork(n);
  }

  if (run.file && run.file->close()) logLine("Results saved in file %s", fileName.c_str());
  catalogueReady = 1;
}
