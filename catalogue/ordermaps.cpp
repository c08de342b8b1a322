#include "catalogue/ordermaps.h"

#include <algorithm>
#include <vector>

#include "catalogue/orderscan.h"

namespace {

// Gathers the listing's maps of the orders asked for into runs. Each order's
// listing starts again at number 1, which is how the listener tells the
// orders apart.
class RunGatherer : public GenerationListener {
 public:
  RunGatherer(int first, int last, const OrderMapsVisitor& visit,
              const OrderMapsProgress& progress, std::vector<MapCode>* lastOrderMaps)
      : first_(first), last_(last), visit_(visit), progress_(progress), lastOrderMaps_(lastOrderMaps) {
    codes_.reserve(runMaps);
  }

  void mapLine(int index, int number, MapCode code) override {
    if (number == 1) {
      flush();
      ++order_;
    }
    // Past the table's end the listing repeats the table's last index.
    const bool stored = index != previousIndex_;
    previousIndex_ = index;
    if (lastOrderMaps_ != nullptr && order_ == maxOrder - 1) lastOrderMaps_->push_back(code);
    if (visit_ == nullptr || order_ < first_ || order_ > last_) return;
    const int runIndex = stored ? index : 0;
    if (codes_.size() == runMaps || (runIndex == 0) != (run_.firstIndex == 0)) flush();
    if (codes_.empty()) {
      run_.order = order_;
      run_.firstNumber = number;
      run_.firstIndex = runIndex;
    }
    codes_.push_back(code);
  }

  void progress(double fraction, const std::string&) override {
    if (progress_) progress_(fraction * share);
  }

  // The part of the progress that generation takes.
  double share = 1;

  void flush() {
    if (codes_.empty()) return;
    run_.codes = codes_.data();
    run_.count = codes_.size();
    visit_(run_);
    codes_.clear();
  }

 private:
  static constexpr std::size_t runMaps = 1 << 16;

  int first_;
  int last_;
  const OrderMapsVisitor& visit_;
  const OrderMapsProgress& progress_;
  std::vector<MapCode>* lastOrderMaps_;
  int order_ = firstOrder - 1;
  int previousIndex_ = 0;
  OrderMaps run_;
  std::vector<MapCode> codes_;
};

GenerationSettings settingsTo(int last, bool list) {
  GenerationSettings settings;
  settings.listOnScreen = list;
  settings.abortAtLimit = false;
  settings.lastOrder = [last] { return last; };
  return settings;
}

// True when the catalogue holds every order up to last, as far as the
// table goes, and knows their counts.
bool holdsOrders(const Catalogue& catalogue, int last) {
  if (!catalogue.ready) return false;
  for (int n = firstOrder; n <= last; ++n) {
    if (catalogue.orderTypes[n] == 0) return false;
  }
  return true;
}

}  // namespace

GenerationOutcome visitOrderMaps(Catalogue& catalogue, int first, int last,
                                 const OrderMapsVisitor& visit,
                                 const OrderMapsProgress& progress) {
  const bool pastTable = last == maxOrder;
  std::vector<MapCode> parents;
  RunGatherer gatherer(first, last, visit, progress, pastTable ? &parents : nullptr);
  // The highest order's parents cannot all stand in the table: it is scanned
  // from the order below, kept here as the listing hands it over.
  if (pastTable) gatherer.share = 0.25;
  GenerationOutcome outcome =
      generateMaps(catalogue, settingsTo(pastTable ? last - 1 : last, visit || pastTable), gatherer);
  gatherer.flush();
  // What an earlier run left of higher orders no longer counts as held.
  for (int n = outcome.lastOrder + 1; n <= maxOrder; ++n) catalogue.orderTypes[n] = 0;
  if (!pastTable) return outcome;

  int count = 0;
  OrderMaps run{maxOrder, 1, 0, nullptr, 0};
  const int lastParent = static_cast<int>(parents.size()) - 1;
  OrderScan scan(0);
  scan.run(
      parents.data(), maxOrder, 0, lastParent,
      [&](const MapCode* maps, std::size_t size) {
        if (visit && first <= maxOrder && size > 0) {
          run.codes = maps;
          run.count = size;
          run.firstNumber = count + 1;
          visit(run);
        }
        count += static_cast<int>(size);
        return true;
      },
      [&](int parentsDone) {
        if (progress) progress(0.25 + 0.75 * parentsDone / (lastParent + 1.0));
      });
  catalogue.orderTypes[maxOrder] = count;
  outcome.types[maxOrder] = count;
  outcome.lastOrder = maxOrder;
  return outcome;
}

GenerationOutcome visitOneOrder(Catalogue& catalogue, int n, const OrderMapsVisitor& visit,
                                const OrderMapsProgress& progress, int busyThreads) {
  if (n <= firstOrder || n >= maxOrder) return visitOrderMaps(catalogue, n, n, visit, progress);
  int counted = 0;
  scanOrderMaps(
      catalogue, n,
      [&](const MapCode* maps, std::size_t size) {
        const long long firstIndex = catalogue.orderLast[n - 1] + 1LL;
        for (std::size_t done = 0; done < size;) {
          OrderMaps run{n, counted + 1, 0, maps + done, size - done};
          const long long index = firstIndex + counted;
          if (index <= lastSlot) {
            run.firstIndex = static_cast<int>(index);
            run.count = std::min(run.count, static_cast<std::size_t>(lastSlot - index + 1));
          }
          visit(run);
          counted += static_cast<int>(run.count);
          done += run.count;
        }
        return true;
      },
      progress, busyThreads);
  GenerationOutcome outcome;
  for (int k = firstOrder; k < n; ++k) outcome.types[k] = catalogue.orderTypes[k];
  outcome.types[n] = counted;
  outcome.lastOrder = n;
  return outcome;
}

void scanOrderMaps(Catalogue& catalogue, int n, const OrderScan::Deliver& deliver,
                   const OrderMapsProgress& progress, int busyThreads) {
  if (n <= firstOrder || n >= maxOrder) return;
  // The parents' part of the work, about a third of the order's.
  constexpr double parentsShare = 0.3;
  generateUpTo(catalogue, n - 1, [&](double done) {
    if (progress) progress(parentsShare * done);
  });
  const int firstParent = catalogue.orderLast[n - 2] + 1;
  const int lastParent = catalogue.orderLast[n - 1];
  OrderScan scan(busyThreads);
  scan.run(catalogue.mapTable.get(), n, firstParent, lastParent, deliver, [&](int parentsDone) {
    if (progress) {
      progress(parentsShare + (1 - parentsShare) * parentsDone / (lastParent - firstParent + 1.0));
    }
  });
}

void generateUpTo(Catalogue& catalogue, int last, const OrderMapsProgress& progress) {
  if (holdsOrders(catalogue, last)) return;
  visitOrderMaps(catalogue, last, last, {}, progress);
}

int countOrderMaps(Catalogue& catalogue, int n, const OrderMapsProgress& progress) {
  generateUpTo(catalogue, n, progress);
  return catalogue.orderTypes[n];
}
