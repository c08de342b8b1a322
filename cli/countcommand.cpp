/*
 * Prints how many maps each order of a range has, read from the counts the catalogue holds once it
 * has been generated up to the last order. Arguments are checked first, then the output is opened,
 * then the maps are generated.
 */
#include <cstdio>

#include "catalogue/ordermaps.h"
#include "cli/cliarguments.h"
#include "cli/clicommands.h"
#include "cli/clioutput.h"

const char* const countUsage =
    "usage: quorvane-cli count [FIRST] LAST [-o FILE]\n"
    "The number of maps of every order FIRST to LAST (3 to 21; FIRST 3 when\n"
    "left out), one line \"ORDER COUNT\" each. Orders 20 and 21 are counted in\n"
    "full: counting keeps no table.\n";

int countCommand(const std::vector<std::string>& args) {
  const CliArguments a = parseCliArguments(args, {}, {"-o"});
  if (a.words.empty() || a.words.size() > 2) throw UsageError("give [FIRST] LAST");
  const int last = cliNumber(a.words.back(), firstOrder, maxOrder, "LAST");
  // LAST is the upper limit for FIRST, so "9 5" is refused as bad usage.
  const int first = a.words.size() == 2 ? cliNumber(a.words[0], firstOrder, last, "FIRST")
                                        : firstOrder;
  CliOutput out(a.value("-o"));
  Catalogue catalogue;
  // Generation is told just the last order; FIRST merely chooses which lines are printed.
  generateUpTo(catalogue, last);
  for (int n = first; n <= last; ++n) {
    out.write(std::to_string(n) + " " + std::to_string(catalogue.orderTypes[n]) + "\n");
  }
  out.finish();
  return 0;
}
