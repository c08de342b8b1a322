#include "catalogue/mapbynumber.h"

MapCode scanForMapNumbered(Catalogue& catalogue, int n, int number,
                           const OrderMapsProgress& progress) {
  MapCode found = 0;
  // The scan cannot stop midway; the runs after the one holding the map are
  // only looked past.
  visitOrderMaps(
      catalogue, n, n,
      [&](const OrderMaps& run) {
        const long long at = static_cast<long long>(number) - run.firstNumber;
        if (at >= 0 && at < static_cast<long long>(run.count)) found = run.codes[at];
      },
      progress);
  return found;
}
