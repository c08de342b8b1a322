// quorvane-signature: generates to order 19 and prints the number of maps of
// every order and a hash of the whole catalogue. Any change to what the
// catalogue holds changes this text.
#include <cstdint>
#include <cstdio>

#include "benchsetup.h"
#include "catalogue/catalogue.h"

int main() {
  constexpr int order = 19;
  generateTo(order, true);
  const Catalogue& catalogue = benchCatalogue();
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a over every code, low byte first
  for (int i = 1; i <= catalogue.orderLast[order]; ++i) {
    for (int b = 0; b < 64; b += 8) {
      hash = (hash ^ ((catalogue.mapTable[i] >> b) & 0xFF)) * 0x100000001b3ULL;
    }
  }
  for (int n = firstOrder; n <= order; ++n)
    std::printf("order %d: %d\n", n, catalogue.orderCount(n));
  std::printf("catalogue hash: %016llx\n", static_cast<unsigned long long>(hash));
  return 0;
}
