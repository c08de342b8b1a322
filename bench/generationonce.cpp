// The program's own generation to order 19 in a process of its own, as a
// program that starts runs it: prints the seconds generateMaps took. The
// Python benchmark compares quorvane.codes(19) in a fresh interpreter with
// this, so that both take their memory new from the system.
#include <chrono>
#include <cstdio>
#include <memory>

#include "catalogue/generation.h"

int main() {
  auto catalogue = std::make_unique<Catalogue>();
  GenerationSettings settings;
  settings.lastOrder = [] { return 19; };
  GenerationListener quiet;
  const auto start = std::chrono::steady_clock::now();
  const GenerationOutcome outcome = generateMaps(*catalogue, settings, quiet);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (outcome.types[19] != 3412420) return 1;
  std::printf("%.6f\n", seconds);
  return 0;
}
