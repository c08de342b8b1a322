#pragma once
#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/orderscan.h"

// The number of maps of order n as known before any run (3 to 21, else 0):
// for planning, such as which order a catalogue index lies in. The runs
// themselves count them.
int knownOrderTypes(int n);

// What one Generate is asked to do.
struct GenerationSettings {
  bool listOnScreen = false;
  bool listToFile = false;
  std::string fileName;      // the list file
  bool abortAtLimit = true;  // at the table limit: stop, or go on counting
  // Last order, asked for once the run has said "Starting:" and listed order
  // 3: the moment the program converts its field, so that a text that is no
  // number stops the run there.
  std::function<int()> lastOrder;
};

// Hears what a run has to say, on the calling thread, as it goes.
class GenerationListener {
 public:
  virtual ~GenerationListener() = default;
  // A line for the Messages window.
  virtual void line(const std::string&) {}
  // One listing line: the map's catalogue index (the table's last index for
  // a map past the table limit), its number within the order and its code.
  virtual void mapLine(int /*index*/, int /*number*/, MapCode /*code*/) {}
  // How far the run is, 0 to 1, and what it is doing ("Order 19").
  virtual void progress(double /*fraction*/, const std::string& /*caption*/) {}
};

struct GenerationOutcome {
  int lastOrder = 0;   // the last order generated
  int cutAtOrder = 0;  // the order the table filled up in, 0 when none did
  // The maps found in each order, those past the table limit included; 0
  // for an order the run did not finish.
  int types[maxOrder + 1] = {};
};

// The Generate command: rebuilds the catalogue from order 3 up to the last
// order, lists the maps as the settings ask and reports the types of each
// order. At the table limit the outcome names the order that was cut.
GenerationOutcome generateMaps(Catalogue& catalogue, const GenerationSettings& settings,
                               GenerationListener& listener);

// Finds the maps of order n from those of order n-1 at
// table[firstParent..lastParent] and hands them over in catalogue order.
using ScanOrder =
    std::function<void(const MapCode* table, int n, int firstParent, int lastParent,
                       const OrderScan::Deliver& deliver, const OrderScan::Progress& progress)>;
// Makes the scan for one run; busyThreads are the threads the run's list
// file keeps busy besides the calling one.
using ScanMaker = std::function<ScanOrder(int busyThreads)>;

// Generate with another way of finding each order's maps. Everything else
// (messages, list file, table limit, progress) is the command's.
GenerationOutcome generateMapsWith(Catalogue& catalogue, const GenerationSettings& settings,
                                   GenerationListener& listener, const ScanMaker& makeScan);
