/*
 * Writes a record for each map of one order or a range of orders, in the format asked for. The
 * catalogue hands over runs of maps through a visitor, which passes them on to a RecordList and
 * puts in a heading where a new order begins. Errors of the list come back as system error numbers
 * and are checked twice, after opening and after closing.
 */
#include "catalogue/ordermaps.h"
#include "cli/cliarguments.h"
#include "cli/clicommands.h"
#include "cli/clioutput.h"
#include "strips/recordlist.h"

const char* const listUsage =
    "usage: quorvane-cli list ORDER|FIRST-LAST [--format text|csv|jsonl] [--normalise]\n"
    "                         [-o FILE]\n"
    "One record per map of the orders (3 to 21), in catalogue order:\n"
    "  text   the list file's lines: \"Order N\", then INDEX NUMBER BITS (OCTALo)\n"
    "  csv    index,order,number,octal,bits,strip,upper_faces,lower_faces\n"
    "         (faces separated by spaces)\n"
    "  jsonl  one JSON object per map with the same fields\n"
    "A map past the table's end (most of order 20, all of 21) has no index: csv\n"
    "leaves it empty, jsonl writes null, text the table's last index as the list\n"
    "file does. --normalise writes the normalised strip and its faces.\n"
    "-o FILE writes the file whole or not at all.\n";

namespace {

struct OrderRange {
  int first = 0;
  int last = 0;
};

OrderRange orderRangeOf(const std::string& text) {
  // The search starts at the second character, so a leading dash stays part of the number: "-5" is
  // refused as out of range, not read as a range with an empty FIRST. "5-9" splits at position 1
  // into 5 and 9.
  const std::size_t dash = text.find('-', 1);
  if (dash == std::string::npos) {
    const int n = cliNumber(text, firstOrder, maxOrder, "ORDER");
    return {n, n};
  }
  const int first = cliNumber(text.substr(0, dash), firstOrder, maxOrder, "FIRST");
  // FIRST is the lower limit for LAST, so "9-5" is refused.
  const int last = cliNumber(text.substr(dash + 1), first, maxOrder, "LAST");
  return {first, last};
}

}  // namespace

int listCommand(const std::vector<std::string>& args) {
  const CliArguments a =
      parseCliArguments(args, {"--normalise", "--normalize"}, {"--format", "-o"});
  if (a.words.size() != 1) throw UsageError("give one ORDER or FIRST-LAST");
  const OrderRange range = orderRangeOf(a.words[0]);
  const std::string formatName = a.value("--format", "text");
  const std::optional<RecordFormat> format = recordFormatNamed(formatName);
  // The format is settled before the list is opened, so a misspelt one never reaches the file.
  if (!format) throw UsageError("no format \"" + formatName + "\": text, csv or jsonl");
  const bool normalise = a.has("--normalise") || a.has("--normalize");

  const std::string file = a.value("-o");
  RecordList list(file, *format, normalise);
  if (list.error() != 0) throw CliFailure(cannotWriteLine(file, list.error()));
  list.text(recordListHeading(*format));
  // No order is 0, so the first run is sure to bring its heading.
  int order = 0;
  Catalogue catalogue;
  // An order can arrive in several runs; comparing with the last order seen writes its heading
  // once, ahead of its first maps.
  const OrderMapsVisitor listRun = [&](const OrderMaps& run) {
    if (run.order != order) {
      order = run.order;
      list.text(recordOrderHeading(*format, order));
    }
    list.maps(run);
  };
  // A single order needs no table of its own. The list's workers keep a
  // core busy: a scan that took it too would fight them for it, and part of
  // a parallel scan's work is done twice.
  if (range.first == range.last) {
    visitOneOrder(catalogue, range.first, listRun, {}, 1);
  } else {
    visitOrderMaps(catalogue, range.first, range.last, listRun);
  }
  // Failures while writing surface here, since the visitor returns nothing and can't stop the
  // scan.
  if (const int error = list.close(); error != 0) throw CliFailure(cannotWriteLine(file, error));
  return 0;
}
